#pragma once

#include "economy/screens/warehouse/ware_item_template.h"
#include "framework/ui/pooled_list.h"
#include "framework/ui/standard_form.h"

#include <array>

namespace posy {

/// Shows what the player owns, on three shelves: flowers, bouquets, and props with vases. It changes nothing.
class WareHouseForm : public StandardForm {
public:
    WareHouseForm() : StandardForm(FormNames::FormName_WareHouseForm, {.sound = SoundType::None}) {}

private:
    void Bind() override;
    void RefreshUIShow() override;
    void PlayOpenAnim(Action done) override;
    void OnHide() override;

    void ShowShelf(std::size_t shelf);
    void RefreshScrolShow();
    void Select(int itemId);

    std::array<std::vector<WareItemStruct>, 3> m_shelves;
    std::size_t m_nShowShelf = 0;
    int m_nSelItemId = 0;
    PooledList<WareItemTemplate> m_pShowItemArr;
};

} // namespace posy
