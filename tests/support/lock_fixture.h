#pragma once

#include "runtime/host/store/store_unavailable.h"
#include "support/other_player.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// What the tests of the save's lock share: the player's runtime folder, and processes of another user's that hold
// something.

namespace posy::store_test {

/// The player's runtime folder as a login makes it, the player's alone, for the test's time: at `at`, or none. The one
/// that the tests were started with comes back at the end.
class RuntimeFolder {
public:
    explicit RuntimeFolder(const std::optional<std::filesystem::path>& at) {
        if (const char* before = std::getenv(kName))
            m_before = before;
        if (!at) {
            unsetenv(kName);
            return;
        }
        std::filesystem::create_directories(*at);
        std::filesystem::permissions(*at, std::filesystem::perms::owner_all);
        setenv(kName, at->c_str(), 1);
    }
    ~RuntimeFolder() {
        if (m_before)
            setenv(kName, m_before->c_str(), 1);
        else
            unsetenv(kName);
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    static constexpr char kName[] = "XDG_RUNTIME_DIR";
    std::optional<std::string> m_before;
};

/// A process that holds something for the test until the test ends, however it ends.
struct Ended {
    explicit Ended(pid_t process) : process(process) {}
    ~Ended() {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
    }
    Ended(const Ended&) = delete;
    Ended& operator=(const Ended&) = delete;
    pid_t process;
};

/// What a second copy of the player's game meets.
inline auto Refused() {
    return ::testing::ThrowsMessage<StoreUnavailable>(::testing::HasSubstr("already running"));
}

/// Starts `hold` as another user, and returns the process once it calls `holding`, in which it holds what it took
/// until it ends.
inline pid_t HeldByAnotherUser(const std::function<void(const std::function<void()>& holding)>& hold) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t holder = StartAsPlayer([&] {
        hold([&] {
            if (write(ready[1], "!", 1) == 1)
                pause();
        });
    });
    char told = 0;
    EXPECT_EQ(read(ready[0], &told, 1), 1);
    close(ready[0]);
    close(ready[1]);
    return holder;
}

} // namespace posy::store_test
