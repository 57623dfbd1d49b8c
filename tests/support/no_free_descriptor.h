#pragma once

#include <sys/resource.h>
#include <unistd.h>

namespace posy {

/// While it lives, the process may open no more files, as when its limit of descriptors is lowered while it runs.
class NoFreeDescriptor {
public:
    NoFreeDescriptor() {
        getrlimit(RLIMIT_NOFILE, &m_before);
        const int lowestFree = dup(STDIN_FILENO);
        close(lowestFree);
        const rlimit limit{static_cast<rlim_t>(lowestFree), m_before.rlim_max};
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    ~NoFreeDescriptor() { setrlimit(RLIMIT_NOFILE, &m_before); }
    NoFreeDescriptor(const NoFreeDescriptor&) = delete;
    NoFreeDescriptor& operator=(const NoFreeDescriptor&) = delete;

private:
    rlimit m_before{};
};

} // namespace posy
