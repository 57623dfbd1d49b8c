#pragma once

#include "economy/rules/item_type.h"
#include "hud/menus/corner_menu.h"

namespace posy {

/// The top bar: the portrait, the level, the three currencies, and the tag to which a harvest flies.
class ObjMenuTC : public CornerMenu {
public:
    Object& GetImgWareHouseTag() const { return Child("ImgWareHouseTag"); }
    /// A harvest is on its way: the tag appears after the delay.
    void SetImgWareHouseTagShowDelayTime(float delayTime);
    /// It has arrived: the tag lingers a moment, and goes.
    void GetFlowerMoveToWareHouse() const;

    void OnStarted() override;

private:
    void Bind() override;
    void RefreshWealth(ItemTypeEnum itemType) const;
    void RefreshLvAndExp() const;
    void RefreshPortrait() const;
};

} // namespace posy
