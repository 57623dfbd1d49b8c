#include "playtest/playtest.h"

#include <iostream>

int main(int count, char** arguments) {
    return posy::RunPlaytest({arguments + 1, arguments + count}, std::cin, std::cout, std::cerr);
}
