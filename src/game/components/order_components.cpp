#include "game/components/components.h"

namespace posy {

void RegisterOrderComponents(Layouts&) {}

} // namespace posy
