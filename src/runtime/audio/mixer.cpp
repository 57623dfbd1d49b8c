/*
 * Plays sound through SDL_mixer: one music stream, and short sounds on a fixed set of channels
 * above it. The constructor opens the device and the destructor takes everything down in reverse.
 * A new stream replaces the current one, while short sounds are decoded at their first use and
 * kept.
 */
#include "runtime/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace posy {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;
/// A stream that is only this late starts from its beginning, so that its first note is whole.
constexpr double kSeekThresholdSeconds = 0.25;

// Volumes outside 0 to 1 are clamped; 0.5 becomes 64 of SDL_mixer's 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

template <class T> T* Loaded(T* sound, const std::filesystem::path& file) {
    if (!sound)
        throw std::runtime_error(fmt::format("Cannot play {}: {}", file.string(), Mix_GetError()));
    return sound;
}

} // namespace

struct Mixer::Stream {
    explicit Stream(const std::filesystem::path& file) : music(Loaded(Mix_LoadMUS(file.c_str()), file)) {}
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { Mix_FreeMusic(music); }

    Mix_Music* music;
};

Mixer::Mixer() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        // Copied before the subsystem is shut down, which may change the error. The destructor
        // does not run when a constructor throws, so the subsystem must be released here.
        const std::string reason = SDL_GetError();
        if (hasDriver)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(fmt::format("There is no sound device, so the game is silent ({}).", reason));
    }
    Mix_AllocateChannels(kChannels);
}

Mixer::~Mixer() {
    // The stream and the decoded sounds must be freed while the mixer is still open.
    StopStream();
    m_decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::StartStream(const std::filesystem::path& file, double position, bool loop) {
    StopStream();
    m_stream = std::make_unique<Stream>(file);
    Mix_FadeInMusicPos(m_stream->music, loop ? -1 : 1, 0, position > kSeekThresholdSeconds ? position : 0);
}

void Mixer::StopStream() {
    m_stream.reset();
}

void Mixer::SetStreamVolume(float volume) {
    Mix_VolumeMusic(MixVolume(volume));
}

void Mixer::PlayOneShot(const std::filesystem::path& file, float volume) {
    std::shared_ptr<Mix_Chunk>& chunk = m_decoded[file];
    // After a failed load the entry stays empty, so the next call tries the file again.
    if (!chunk)
        chunk.reset(Loaded(Mix_LoadWAV(file.c_str()), file), Mix_FreeChunk);
    constexpr int kAnyGroup = -1;
    int channel = Mix_GroupAvailable(kAnyGroup);
    // No channel is free, so the sound that started first is cut off and its channel reused.
    if (channel < 0)
        channel = Mix_GroupOldest(kAnyGroup);
    // The volume belongs to the channel and outlasts the sound, so it is set for each one.
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, chunk.get(), 0);
}

void Mixer::StopOneShots() {
    Mix_HaltChannel(-1);
}

} // namespace posy
