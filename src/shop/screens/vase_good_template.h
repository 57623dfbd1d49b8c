#pragma once

#include "framework/ui/widget.h"
#include "shop/rules/vase_config.h"

namespace posy {

/// Draws a bouquet in a square of 400: a finished one at once, or a vase that is filled flower by flower.
///
/// Layout: `{ "use": "Shop/VaseGoodTemplate", "name": ..., "scale": ... }`. "Shop/MapVaseGood" only shows finished
/// ones: its pictures have other names, and are sorted in place of being moved between layers.
class VaseGoodTemplate : public Widget {
public:
    void Configure(const Fields& settings) override;

    /// An id that names no good, such as 0, shows nothing.
    void SetVaseGoodId(int vaseGoodId);
    /// Shows an empty vase, ready to be filled.
    void SetVaseId(int vaseId);
    /// Drops a flower into a part of that vase, in place of the one that was there. 0 empties the part.
    void AddFlowerId(int partTag, int flowerId);
    /// Called each time a flower lands and the vase then forms a known good.
    void SetVaseGoodMakeOverCallFunc(Action func) { f_VaseGoodMakeOverCallFunc = std::move(func); }
    /// The good that it shows, or that the filled vase forms; 0 for none.
    int GetVaseGoodId() const { return m_nVaseGoodId; }

private:
    void Bind() override;
    Object& PlaceFlower(int partTag, const VaseGoodFlower& flower);
    void HideFlower(int partTag);
    void OnFlowerLanded();

    std::string m_sVaseName = "ImgVase";
    std::array<std::string, kVasePartCount> m_flowerNames{"ImgVaseFlower1", "ImgVaseFlower2", "ImgVaseFlower3"};
    /// They move between the layers, so their paths do not last.
    std::array<Ref<Object>, kVasePartCount> m_pImgVaseFlowers;
    int m_nVaseGoodId = 0;
    int m_nVaseId = 0;
    VaseFlowerIds m_flowerIds{};
    Action f_VaseGoodMakeOverCallFunc;
};

} // namespace posy
