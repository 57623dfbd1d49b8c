/*
 * Joins the program's arguments into one command line, runs the soak test that the first word
 * names, and makes its result the exit status. An unknown or absent word prints the usage and
 * counts as a failure.
 */
#include "playtest/command_line.h"
#include "soak/damaged_saves.h"
#include "soak/monkey.h"
#include "soak/player/whole_game.h"

#include <fmt/format.h>

#include <iostream>

namespace posy {
namespace {

constexpr char kUsage[] = R"(soak player [SEED [--saves FOLDER]]
soak monkey SAVES-FOLDER FIRST-SEED COUNT
soak damaged SAVE-SCRIPT [PART-OF-A-KEY]
)";

bool Run(CommandLine words) {
    const std::string kind = words.WordOr("");
    if (kind == "player") {
        const int seed = words.AtEnd() ? 1 : words.Int();
        const std::string saves = words.WordOr("") == "--saves" ? words.Word() : "";
        return RunPlayer(seed, saves);
    }
    if (kind == "monkey") {
        const std::string saves = words.Word();
        const int firstSeed = words.Int();
        // The first seed is read in a statement of its own, since the order in which a call's
        // arguments are evaluated is not fixed.
        return RunMonkeys(saves, firstSeed, words.Int());
    }
    if (kind == "damaged") {
        const std::string save = words.Word();
        return RunDamagedSaves(save, words.WordOr(""));
    }
    std::cerr << kUsage;
    return false;
}

} // namespace
} // namespace posy

int main(int count, char** arguments) {
    try {
        // Quotes keep an argument with spaces in one piece: a folder called my saves arrives as
        // one word.
        const std::string line = fmt::format("\"{}\"", fmt::join(arguments + 1, arguments + count, "\" \""));
        return posy::Run(posy::CommandLine(line)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
