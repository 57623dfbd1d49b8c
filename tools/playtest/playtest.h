#pragma once

#include <deque>
#include <iosfwd>
#include <string>

namespace posy {

/// The whole program; returns its exit status. It runs the scripts among `arguments` and says in `report` why one
/// failed. With no arguments it answers each line of `commands`.
int RunPlaytest(std::deque<std::string> arguments, std::istream& commands, std::ostream& answers, std::ostream& report);

} // namespace posy
