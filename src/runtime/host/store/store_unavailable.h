#pragma once

#include <stdexcept>

namespace posy {

/// The save file cannot be used at all: another copy of the game holds it, its folder is not writable, or the path
/// names something other than a file.
class StoreUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
