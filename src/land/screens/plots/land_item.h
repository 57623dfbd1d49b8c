#pragma once

#include "framework/ui/widget.h"
#include "land/rules/land_item_mgr.h"
#include "runtime/anim/tween.h"
#include "runtime/core/random.h"

namespace posy {

class HarvestedFlower;

/// One plot on the map: it draws the plot's state, answers its taps, and takes the seeds dragged over it.
///
/// Layout: the plot's number, from 1.
class LandItem : public Widget, public IDLandItem {
public:
    void Configure(const Fields& settings) override;

    Object& GetLandObj() const override { return Obj(); }
    void RefreshLandShow() override;
    void OnLandBeSeededCall() override;
    void OnLandPlantBeWaterCall() override;
    void ShowHarvest(int flowerCultivateId, int addExp) override;
    void OnLandUnlockCall() override;

    /// A dragged seed has entered the plot.
    void OnSelSeedCol(int flowerId);

private:
    enum class Growth { None, Sprout, Bud, Bloom };

    void Bind() override;
    void BindTip(std::string_view path, std::string endEvent, Action atEnd = {});
    LandStateData State() const { return LandItemMgr::Inst().GetLandStateByLandId(m_nLandId); }
    bool IsNextToUnlock() const { return m_nLandId == LandItemMgr::Inst().GetNextUnlockLandItemId(); }

    void RefreshUnlockTag() const;
    void ShowPlant(Growth growth);
    void ShowTip(std::string_view path, std::string_view clip) const;
    void PlayEffect(std::string_view path) const;
    void RiseExpTip(int addExp) const;

    void OnBtnLandClick();
    void OnBtnWaterClick();
    void ShowEnergyShortage();
    void SetLandTappable(bool tappable) const;
    void SetWateringShown(bool shown) const;

    int m_nLandId = 0;
    Ref<HarvestedFlower> m_pHarvestedFlower; ///< No child of the plot while it flies.
    Vec2 m_pWaterResPos{0};
    Tween m_stageAnim; ///< The falling water tag, or the wait for the bud: the next state ends it.
    Random m_random;   ///< Its own, so that looks never change what the rules draw.
};

} // namespace posy
