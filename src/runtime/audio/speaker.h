#pragma once

#include "runtime/core/ref.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace posy {

class Mixer;

/// While it lives, plays the current context's `Audio` on the sound device: the one-shots and the loudest source.
/// The device is opened and the files are decoded on its own thread, so no frame waits for them. With no device it
/// warns once.
class Speaker : public Tracked {
public:
    Speaker();

private:
    struct Stream {
        std::pair<Handle, int> take; ///< Which start of which source this is.
        std::filesystem::path file;
        double position = 0;
        float volume = 0;
        bool loop = false;
    };
    /// What the frame thread wants to hear.
    struct Request {
        std::optional<Stream> stream;
        /// Copies of one sound that start together would only be louder, so each file is here once.
        std::map<std::filesystem::path, float> oneShots;
        bool paused = false;
    };

    // On the frame thread.
    static std::optional<Stream> CurrentStream();
    void Publish();

    // On the speaker's thread.
    void Run(const std::stop_token& stop);
    std::optional<Request> NextRequest(const std::stop_token& stop);
    void Serve(Mixer& mixer, const Request& request);
    template <class Step> void WarnOnFailure(Step step);
    std::optional<std::pair<Handle, int>> m_streamingTake;
    std::set<std::string> m_warned;

    // Shared, under the mutex.
    std::mutex m_mutex;
    std::condition_variable_any m_published;
    Request m_request;
    bool m_isPublished = false;
    std::vector<std::string> m_warnings;

    std::jthread m_thread; ///< Last, so that it ends before the rest goes.
};

} // namespace posy
