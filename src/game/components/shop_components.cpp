#include "game/components/components.h"
#include "shop/screens/vase_good_template.h"

namespace posy {

void RegisterShopComponents(Layouts& layouts) {
    layouts.Register<VaseGoodTemplate>();
}

} // namespace posy
