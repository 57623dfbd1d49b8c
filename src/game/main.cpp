#include "game/assembly.h"
#include "runtime/host/desktop.h"

int main() {
    return posy::RunDesktopGame(
        {.title = "Posy Lane", .folder = "posy-lane", .iconSprite = "app_icon", .start = posy::LaunchGame});
}
