/*
 * Pairs sound rows with their clips and looks the pairs up by group number or by clip.
 */
#include "framework/audio/sound_mgr.h"

#include "framework/audio/sound_config.h"

namespace posy {

void SoundMgr::InitData() {
    for (const SoundData& row : SoundConfigMgr::Inst().GetSoundDataList()) {
        // For a repeated groupID, emplace keeps the first row whose clip was found.
        if (const AudioClip* clip = Audio::Inst().FindClip(row.SoundPath))
            m_pSounds.emplace(row.groupID, Sound{row.SoundName, clip});
    }
}

const SoundMgr::Sound* SoundMgr::GetClipFromName(int groupId) const {
    const auto found = m_pSounds.find(groupId);
    // The address stays valid when the map grows, so AudioManager can hold on to it.
    return found == m_pSounds.end() ? nullptr : &found->second;
}

const SoundMgr::Sound* SoundMgr::FindByClip(const AudioClip* clip) const {
    for (const auto& [groupId, sound] : m_pSounds) {
        if (sound.clip == clip)
            return &sound;
    }
    return nullptr;
}

} // namespace posy
