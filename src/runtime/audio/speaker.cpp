/*
 * Carries the state of Audio from the frame thread to a thread that owns the Mixer. Publish fills
 * a single request under the mutex, NextRequest takes it and Serve acts on it. Requests do not
 * queue: a newer stream state replaces the older, while one-shots gather until they are taken.
 * Warnings travel the other way and are logged at the next Publish.
 */
#include "runtime/audio/speaker.h"

#include "runtime/audio/audio.h"
#include "runtime/audio/mixer.h"
#include "runtime/core/log.h"
#include "runtime/scene/stage.h"

namespace posy {
namespace {

std::filesystem::path FileOf(const AudioClip& clip) {
    return Context::Env().assets / (clip.path + ".ogg");
}

} // namespace

Speaker::Speaker() : m_thread([this](const std::stop_token& stop) { WarnOnFailure([&] { Run(stop); }); }) {
    Audio::Inst().oneShotStarted.Add(*this, [this](const AudioClip& clip, float volume) {
        const std::lock_guard lock(m_mutex);
        m_request.oneShots[FileOf(clip)] = volume;
    });
    Stage::Inst().frameEnded.Add(*this, [this] { Publish(); });
    Stage::Inst().paused.Add(*this, [this] { Publish(); });
}

std::optional<Speaker::Stream> Speaker::CurrentStream() {
    const AudioSource* source = Audio::Inst().LoudestSource();
    if (!source || Stage::Inst().IsPaused())
        return std::nullopt;
    return Stream{.take = {source->GetHandle(), source->PlayCount()},
                  .file = FileOf(*source->Clip()),
                  .position = source->Position(),
                  .volume = source->volume,
                  .loop = source->loop};
}

void Speaker::Publish() {
    const std::lock_guard lock(m_mutex);
    m_request.stream = CurrentStream();
    m_request.paused = Stage::Inst().IsPaused();
    m_isPublished = true;
    m_published.notify_one();
    for (const std::string& warning : std::exchange(m_warnings, {}))
        LogWarning("{}", warning);
}

void Speaker::Run(const std::stop_token& stop) {
    // Opened here so that the device blocks only this thread. If that throws, the thread ends with
    // a warning.
    Mixer mixer;
    // Each request is guarded by itself, so one unplayable file does not end the thread.
    while (const std::optional<Request> request = NextRequest(stop))
        WarnOnFailure([&] { Serve(mixer, *request); });
}

std::optional<Speaker::Request> Speaker::NextRequest(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    // Also wakes when the thread is asked to stop, and is false if nothing is published by then.
    if (!m_published.wait(lock, stop, [this] { return m_isPublished; }))
        return std::nullopt;
    m_isPublished = false;
    // Leaves an empty request behind, so no one-shot is played twice.
    return std::exchange(m_request, {});
}

void Speaker::Serve(Mixer& mixer, const Request& request) {
    if (const std::optional<Stream>& stream = request.stream) {
        mixer.SetStreamVolume(stream->volume);
        // The stream restarts only when the source or its play count changes. The take is stored
        // before the start, so a file that fails is not tried again every frame.
        if (std::exchange(m_streamingTake, stream->take) != stream->take)
            mixer.StartStream(stream->file, stream->position, stream->loop);
    } else {
        mixer.StopStream();
        // Forgotten, so that the same take starts again after a pause, at the position it has by
        // then.
        m_streamingTake.reset();
    }
    // One-shots that arrive with a paused request are dropped, not held back.
    if (request.paused)
        return mixer.StopOneShots();
    for (const auto& [file, volume] : request.oneShots)
        mixer.PlayOneShot(file, volume);
}

template <class Step> void Speaker::WarnOnFailure(Step step) {
    try {
        step();
    } catch (const std::runtime_error& failure) {
        const std::lock_guard lock(m_mutex);
        // Each message is passed on only the first time it occurs.
        if (m_warned.insert(failure.what()).second)
            m_warnings.emplace_back(failure.what());
    }
}

} // namespace posy
