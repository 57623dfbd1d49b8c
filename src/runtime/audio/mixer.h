#pragma once

#include <filesystem>
#include <map>
#include <memory>

struct Mix_Chunk;

namespace posy {

/// The sound device: one streamed file and many short ones over it. Its calls may block, so they belong on a
/// thread of their own. What fails throws `std::runtime_error`.
class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void StartStream(const std::filesystem::path& file, double position, bool loop);
    void StopStream();
    void SetStreamVolume(float volume);

    /// With every channel busy, the oldest sound gives way.
    void PlayOneShot(const std::filesystem::path& file, float volume);
    void StopOneShots();

private:
    struct Stream;

    std::unique_ptr<Stream> m_stream;
    std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> m_decoded;
};

} // namespace posy
