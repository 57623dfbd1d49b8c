/*
 * Turns the device's clock and stored entries into script lines, one entry to a line.
 */
#include "soak/player/save_script.h"

#include "playtest/object_paths.h"

#include <fstream>

namespace posy {

void WriteSaveScript(SimulatedDevice& device, const std::filesystem::path& file, std::string_view comment) {
    const DateTime now = device.clock.Now();
    // Cuts off the day and the separator after it, then turns a time like 08-30-00 into 08:30:00.
    std::string time = now.MomentText().substr(now.DayText().size() + 1);
    std::ranges::replace(time, '-', ':');

    std::map<std::string, std::string> lines; // By key, so that two such saves can be compared.
    for (const auto& [key, value] : device.Store().Entries()) {
        if (const auto* number = std::get_if<std::int64_t>(&value))
            lines[key] = fmt::format("set-int {} {}\n", key, *number);
        else
            lines[key] = fmt::format("set-string {} \"{}\"\n", key, std::get<std::string>(value));
    }
    std::ofstream script(file);
    // The comment goes in as it is, so it must bring its own line break to keep the clock on a
    // separate line.
    script << fmt::format("{}clock {} {}\n", comment, now.DayText(), time);
    for (const auto& [key, line] : lines)
        script << line;
    // A file that could not be opened fails here too, since the stream keeps its error.
    if (!script.flush())
        throw PlayFailure(fmt::format("{} cannot be written", file.string()));
}

} // namespace posy
