#pragma once

#include "framework/ui/widget.h"

namespace posy {

/// The shop on the map, with its terrace. The building, the waiter and his bubble all lead to the making forms.
class ObjFlowerShop : public Widget {
    void Bind() override;
};

/// One table of the terrace. Empty, it opens the sale picker; selling, it shows its batch; sold out, it pays.
class ObjFlowerShopSaleDesk : public Widget {
public:
    void SetDeskTag(int deskTag);

private:
    void Bind() override;
    void RefreshDeskSaleShow() const;
    void OnBtnSaleDeskClick() const;

    int m_nDeskTag = 0;
};

} // namespace posy
