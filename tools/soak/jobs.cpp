/*
 * Forks a child process for each job, keeps at most one per core running, and folds their exit
 * statuses into one result.
 */
#include "soak/jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <system_error>
#include <thread>

namespace posy {
namespace {

pid_t Spawn(const std::function<void(int)>& job, int index) {
    // Output still in the buffer would be copied into the child and printed twice.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0)
        return child;
    int status = EXIT_SUCCESS;
    try {
        job(index);
    } catch (const std::exception& error) {
        std::cout << error.what() << '\n';
        status = EXIT_FAILURE;
    }
    // The child must end here, or it would return into the parent's loop and start jobs of its
    // own. Exit handlers still run and flush its output.
    std::exit(status);
}

} // namespace

bool RunJobs(int count, const std::function<void(int)>& job, const std::function<std::string(int)>& describe) {
    // The library may report 0 cores, and then no job would ever start.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::map<pid_t, int> running;
    bool allPassed = true;
    for (int next = 0; next < count || !running.empty();) {
        if (next < count && running.size() < cores) {
            running[Spawn(job, next)] = next;
            ++next;
            continue;
        }
        int status = 0;
        const int index = running.extract(wait(&status)).mapped();
        // Nonzero both for a failed exit and for death by a signal.
        if (status != 0) {
            std::cout << "FAILED: " << describe(index) << std::endl;
            allPassed = false;
        }
    }
    return allPassed;
}

} // namespace posy
