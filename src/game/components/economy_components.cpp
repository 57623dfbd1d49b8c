#include "game/components/components.h"

namespace posy {

void RegisterEconomyComponents(Layouts&) {}

} // namespace posy
