#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace posy {

/// The lock in the player's runtime folder, which the system makes for the user alone and which every process of the
/// session reaches, whatever its network: no other user can hold it, nor see it. One file there serves every save, and
/// each of a save's names is a byte of it locked, so that nothing is left behind however many saves and folders come
/// and go, and a save of any depth has a name for every folder above it.
class RuntimeLock {
public:
    RuntimeLock() = default;
    ~RuntimeLock();
    RuntimeLock(const RuntimeLock&) = delete;
    RuntimeLock& operator=(const RuntimeLock&) = delete;

    /// Locks every name, and tells whether it could: not where the player has no runtime folder, or one that others
    /// may write in. Throws `AlreadyRunning` where a copy of the player's holds any of them.
    bool Take(const std::vector<std::uint64_t>& names, const std::filesystem::path& save);
    bool IsHeld() const { return m_file >= 0; }

private:
    int m_file = -1;
};

} // namespace posy
