/*
 * Runs a callback in a forked child that has given up root, and hands files over to the user that
 * child becomes. The verdict comes back as the exit status: 0 for no failure, 1 for a failed
 * expectation, 2 where root could not be given up.
 */
#include "support/other_player.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace posy {
namespace {

constexpr uid_t kNobody = 65534;

} // namespace

pid_t StartAsPlayer(const std::function<void()>& play) {
    const pid_t child = fork();
    if (child == 0) {
        const bool asRoot = geteuid() == 0;
        // Groups go first: once the user is no longer root, the process may not change them.
        if (asRoot && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                       setresuid(kNobody, kNobody, kNobody) != 0))
            _exit(2);
        play();
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    return child;
}

bool PassesAsPlayer(const std::function<void()>& play) {
    const pid_t child = StartAsPlayer(play);
    int status = 0;
    // A failed fork gives -1, which `waitpid` would take to mean any child.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void GiveToPlayer(const std::filesystem::path& folder) {
    if (geteuid() != 0)
        return;
    if (chown(folder.c_str(), kNobody, kNobody) != 0)
        throw std::filesystem::filesystem_error("Cannot give away", folder,
                                                std::error_code(errno, std::generic_category()));
    // The walk leaves out the folder itself, and `lchown` changes a link rather than its target.
    for (const auto& each : std::filesystem::recursive_directory_iterator(folder))
        if (lchown(each.path().c_str(), kNobody, kNobody) != 0)
            throw std::filesystem::filesystem_error("Cannot give away", each.path(),
                                                    std::error_code(errno, std::generic_category()));
}

} // namespace posy
