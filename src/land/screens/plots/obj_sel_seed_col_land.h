#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// Whether the player has a seedling of the flower. If not, a toast says so.
bool CheckSeedlingsOrToast(int flowerId);

/// The seed under the finger, while it is shown. It offers itself to each plot that it enters, and scrolls the map
/// at the edges of the screen.
class ObjSelSeedColLand : public Widget {
public:
    void StartDrag(int flowerId);
    void OnUpdate(float seconds) override;

private:
    void Bind() override;

    int m_nSelSeedId = 0;
};

} // namespace posy
