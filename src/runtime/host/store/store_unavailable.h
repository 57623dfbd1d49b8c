#pragma once

#include <filesystem>
#include <stdexcept>

namespace posy {

/// The save file cannot be used at all: another copy of the game holds it, its folder is not writable, or the path
/// names something other than a file.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Another copy of the player's game holds the save.
class AlreadyRunning : public StoreUnavailable {
public:
    explicit AlreadyRunning(const std::filesystem::path& save)
        : StoreUnavailable("The game is already running: " + save.string() + " is in use."), m_save(save) {}
    const std::filesystem::path& Save() const { return m_save; }

private:
    std::filesystem::path m_save;
};

/// The save path leads to something other than a file: a folder, a FIFO, a device, or a link to nothing.
class SaveIsNotAFile : public StoreUnavailable {
public:
    using StoreUnavailable::StoreUnavailable;
};

/// A file that must be moved aside, as it is, cannot be.
class CannotSetAside : public StoreUnavailable {
public:
    using StoreUnavailable::StoreUnavailable;
};

/// A file that must be judged in a private copy cannot be, for want of room in the temporary folder.
class NoRoomToCheck : public StoreUnavailable {
public:
    using StoreUnavailable::StoreUnavailable;
};

} // namespace posy
