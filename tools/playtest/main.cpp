#include "playtest/playtest.h"
#include "runtime/host/desktop_endings.h"

#include <iostream>

int main(int count, char** arguments) {
    posy::IgnoreFailedWrites(); // As the game does: its scripts play the game's saves under the same limits.
    return posy::RunPlaytest({arguments + 1, arguments + count}, std::cin, std::cout, std::cerr);
}
