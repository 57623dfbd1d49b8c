#include "game/components/components.h"

namespace posy {

void RegisterExploreComponents(Layouts&) {}

} // namespace posy
