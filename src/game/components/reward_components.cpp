#include "game/components/components.h"

namespace posy {

void RegisterRewardComponents(Layouts&) {}

} // namespace posy
