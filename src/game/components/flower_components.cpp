#include "game/components/components.h"

namespace posy {

void RegisterFlowerComponents(Layouts&) {}

} // namespace posy
