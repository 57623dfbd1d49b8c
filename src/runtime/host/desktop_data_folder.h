#pragma once

#include <filesystem>
#include <string_view>

namespace posy {

/// The save file of the game whose folder in the user's data folder is `folder`, which is made for the player alone
/// where it is missing. Throws `StoreUnavailable`.
std::filesystem::path SaveFileIn(std::string_view folder);

} // namespace posy
