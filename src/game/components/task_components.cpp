#include "game/components/components.h"

namespace posy {

void RegisterTaskComponents(Layouts&) {}

} // namespace posy
