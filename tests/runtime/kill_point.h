#pragma once

#include <string_view>

// Every file operation of the tests passes through here, so that a test can end the process just before any one of
// them that changes the disk, as a game killed amid it would end: no destructor runs, and nothing more reaches it.

namespace posy::kill_point {

/// How the process ended: before an operation, or with none left to end before.
constexpr int kKilled = 3;
constexpr int kLived = 4;

/// How many operations the process still does before it ends; none is counted while this is below 0.
extern int g_left;
/// Where the process tells which operation it ended before.
extern int g_tell;
/// Where set, the process ends before the first operation of this name, counted or not, on a path with this ending.
extern const char* g_endBefore;
extern std::string_view g_endBeforeOn;
/// How many renames still fail, as a folder refuses them where the file there is another user's.
extern int g_renamesRefused;

} // namespace posy::kill_point
