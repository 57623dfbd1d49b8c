#pragma once

#include "framework/ui/widget.h"
#include "shop/rules/vase_config.h"

namespace posy {

/// Draws a bouquet in a square of 400: a finished one at once, or a vase that is filled flower by flower.
///
/// Layout: `{ "use": "Shop/VaseGoodTemplate", "name": ..., "scale": ... }`.
class VaseGoodTemplate : public Widget {
public:
    /// An id that names no good, such as 0, shows nothing.
    void SetVaseGoodId(int vaseGoodId);
    /// Shows an empty vase, ready to be filled.
    void SetVaseId(int vaseId);
    /// Drops a flower into a part of that vase, in place of the one that was there. 0 empties the part.
    void AddFlowerId(int partTag, int flowerId);

private:
    void Bind() override;
    Object& PlaceFlower(int partTag, const VaseGoodFlower& flower);
    void HideFlower(int partTag);

    /// They move between the layers, so their paths do not last.
    std::array<Ref<Object>, kVasePartCount> m_pImgVaseFlowers;
    int m_nVaseId = 0;
};

} // namespace posy
