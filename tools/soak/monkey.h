#pragma once

#include <filesystem>

namespace posy {

/// Mauls the game with random input, once for each seed from `firstSeed` on, starting from the new, the middle and the
/// late save of `saves` in turn. A failure leaves a script that replays it.
bool RunMonkeys(const std::filesystem::path& saves, int firstSeed, int count);

} // namespace posy
