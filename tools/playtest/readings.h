#pragma once

#include "playtest/command_line.h"
#include "playtest/session.h"

#include <nlohmann/json_fwd.hpp>

namespace posy {

bool IsReading(std::string_view name);
/// Answers a command that only looks at the game: "entry KEY", "text PATH" and so on. `name` is a reading.
nlohmann::json Read(Session& session, std::string_view name, CommandLine& line);

} // namespace posy
