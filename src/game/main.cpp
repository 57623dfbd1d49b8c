/*
 * Runs the desktop game and makes its result the exit code.
 */
#include "game/assembly.h"

int main() {
    return posy::RunDesktopGame(posy::kDesktopApp);
}
