#pragma once

#include <filesystem>

namespace posy {

/// A small disk of its own, seen only by this process, that a test can fill up or make read-only, as no file mode
/// can do to root. Where mounting is not allowed it is not mounted, and the test should skip.
class ScratchDisk {
public:
    explicit ScratchDisk(std::size_t bytes);
    ~ScratchDisk();
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    bool IsMounted() const { return m_mounted; }
    const std::filesystem::path& Folder() const { return m_folder; }

    /// Takes the space that is left, or gives it back.
    void Fill();
    void Free();
    void SetReadOnly(bool readOnly);
    /// Read-only only for what is opened from now on, as a remount is not allowed while a file is open for writing.
    void SetReadOnlyForNewOpenings(bool readOnly);

private:
    std::filesystem::path m_folder;
    std::size_t m_bytes;
    bool m_mounted = false;
};

} // namespace posy
