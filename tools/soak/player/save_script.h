#pragma once

#include "runtime/host/simulated_device.h"

namespace posy {

/// Writes the device's clock and save as a playtest script that restores them. The game must not be running.
void WriteSaveScript(SimulatedDevice& device, const std::filesystem::path& file, std::string_view comment);

} // namespace posy
