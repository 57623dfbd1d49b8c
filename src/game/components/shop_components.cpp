#include "game/components/components.h"

namespace posy {

void RegisterShopComponents(Layouts&) {}

} // namespace posy
