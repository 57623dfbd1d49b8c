#pragma once

#include "runtime/audio/audio.h"

#include <string>
#include <unordered_map>

namespace posy {

/// The clips of the sound table, by `SoundType` number. A row whose clip was not baked is left out.
class SoundMgr : public Singleton<SoundMgr> {
public:
    struct Sound {
        std::string name;
        const AudioClip* clip = nullptr;
    };

    /// Once, after the tables are loaded.
    void InitData();

    /// Null for a number without a clip.
    const Sound* GetClipFromName(int groupId) const;
    const Sound* FindByClip(const AudioClip* clip) const;
    /// A row's `SoundID` as a key, in the range that starts at 26001.
    static int GetDictionKey(int soundId) { return soundId + 26001; }

private:
    std::unordered_map<int, Sound> m_pSounds;
};

} // namespace posy
