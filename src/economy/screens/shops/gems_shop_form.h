#pragma once

#include "framework/ui/pooled_list.h"
#include "framework/ui/standard_form.h"

#include <vector>

namespace posy {

struct ShopGroupData;

/// One of the goods of the item shop, with its price.
class GemShopItemTemplate : public Widget {
public:
    void SetGoods(const ShopGroupData& goods, Action onClick);
    void SetItemSelState(bool selected) const { SetShown("RawImgSelTag", selected); }

private:
    void Bind() override;

    Action f_BtnClickCallFunc;
};

/// The item shop: three tabs of goods for gold or diamonds.
///
/// The parameter is "tab_item_from_data": the shop to show, an item to select or 0, and the way back, which is
/// "Menu_null", "GeneLab_null" or "FlowerStarUp_flower-quality".
class GemsShopForm : public StandardForm {
public:
    GemsShopForm() : StandardForm(FormNames::FormName_GemsShopForm) {}

private:
    void Bind() override;
    void OnShow(const std::string& paraStr) override;
    void OnBackKey() override { Leave(); }

    void ShowTab(int shopId, int selItemId);
    void RefreshTypeSelBtnShow(int shopId) const;
    void Select(std::size_t index);
    void OnBtnBuyClick();
    void Leave();

    PooledList<GemShopItemTemplate> m_pItemArr;
    std::vector<const ShopGroupData*> m_goods;
    std::size_t m_nSelItemIndex = 0;
    std::string m_sOpenFromType;
    std::string m_sOpenFromPara;
};

} // namespace posy
