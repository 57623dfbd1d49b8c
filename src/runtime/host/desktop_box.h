#pragma once

#include <exception>

namespace posy {

struct DesktopApp;

/// Tells in a box why the game could not start or went on no longer: a player who started it from a menu sees no log.
void ShowRefusal(const DesktopApp& app, const std::exception& refusal);

} // namespace posy
