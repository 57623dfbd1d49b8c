#pragma once

#include <string>
#include <vector>

namespace posy {

/// What is wrong with the screen as it stands: texts that leave their box, buttons and texts that leave the screen,
/// texts of the HUD that lie under a picture of anything but a form, parts of the HUD half under a card, and buttons
/// drawn as an empty frame.
std::vector<std::string> FindLayoutFaults();

} // namespace posy
