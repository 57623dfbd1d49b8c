#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// Something that the player owns, and how many there were when the warehouse was opened.
struct WareItemStruct {
    int ItemId = 0;
    int ItemHaveNum = 0;
};

/// A cell of the warehouse.
class WareItemTemplate : public Widget {
public:
    void SetItem(const WareItemStruct& item, Action onClick);
    /// A selected cell pops, and wears a frame.
    void OnItemSelCall(bool isSel) const;

private:
    void Bind() override;

    Action f_ClickItemCallFunc;
};

/// The picture, name, quality and description of the selected item.
class WareHouseSeelItemInfo : public Widget {
public:
    /// 0 leaves the panel empty.
    void SetSelItemId(int itemId) const;
};

} // namespace posy
