#include "game/components/components.h"

namespace posy {

void RegisterGuideComponents(Layouts&) {}

} // namespace posy
