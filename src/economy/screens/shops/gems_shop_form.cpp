/*
 * Shows the goods of one tab as a grid of cells, with the details of the selected one beside a
 * button to buy it. `OnShow` splits the parameter and keeps the way back for `Leave`; both it and
 * the tab buttons go through `ShowTab`, which reloads `m_goods` and the cells and then selects
 * one. Cells, goods and `m_nSelItemIndex` share the same indices, so they must change together.
 */
#include "economy/screens/shops/gems_shop_form.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/shops/base_shop_mgr.h"
#include "economy/rules/shops/shop_config.h"
#include "economy/rules/spending.h"
#include "economy/screens/obj_sprites.h"
#include "runtime/ui/grid.h"
#include "runtime/ui/scroll_view.h"

#include <array>

namespace posy {
namespace {

// The shops in the order of the tabs. The first is also the one shown when the parameter names no
// known shop.
constexpr std::array kTabShopIds{1003, 1002, 1001};
constexpr int kSeedlingText = 2018045;
constexpr int kBoughtText = 2018051;

std::string TabPath(const char* look, std::size_t tab) {
    return fmt::format("ObjContent/TypeSelObj/{}{}", look, tab + 1);
}

bool IsSeedlings(const ShopGroupData& goods) {
    return goods.GoodsType == ShopGoodsType::Seedlings;
}

// Dereferenced without a check, so each of the goods must have an entry in the item config.
const ItemData& ItemOf(const ShopGroupData& goods) {
    return *ItemConfigMgr::Inst().GetItemDataById(goods.GoodsId);
}

/// A seedling's name: the flower's name followed at once by the seedling word.
std::string NameOf(const ShopGroupData& goods) {
    return IsSeedlings(goods) ? ItemOf(goods).GetName() + Tr(kSeedlingText) : ItemOf(goods).GetName();
}

/// What a purchase says: the seedling word comes as a word of its own.
std::string BoughtText(const ShopGroupData& goods) {
    const std::string what =
        IsSeedlings(goods) ? fmt::format("{} {}", ItemOf(goods).GetName(), Tr(kSeedlingText)) : ItemOf(goods).GetName();
    return fmt::format("{} {} x {}", Tr(kBoughtText), what, goods.SalePerTime);
}

std::string IconOf(const ShopGroupData& goods) {
    return IsSeedlings(goods) ? ObjSprites::GetSeedlingSpriteByFlowerId(goods.GoodsId)
                              : ObjSprites::GetIconSpriteByItemTypeAndItemId(goods.GoodsId);
}

} // namespace

void GemShopItemTemplate::Bind() {
    // Bound once for the life of the cell. `SetGoods` only swaps the callback, so a reused cell
    // doesn't collect handlers.
    OnClick("", [this] { CallIfSet(f_BtnClickCallFunc); });
}

void GemShopItemTemplate::SetGoods(const ShopGroupData& goods, Action onClick) {
    f_BtnClickCallFunc = std::move(onClick);
    Obj().SetName(fmt::format("GemShopItem{}", goods.Id));
    SetSprite("ImgBg", ObjSprites::GetCellSpriteByItemId(goods.GoodsId));
    SetSprite("ImgItemTag", IconOf(goods));
    SetText("TextItemNum", fmt::format("x{}", goods.SalePerTime));
    SetShown("ImgPriceTagGold", goods.PriceType == ItemTypeEnum::Gold);
    SetShown("ImgPriceTagGem", goods.PriceType == ItemTypeEnum::Gem);
    SetText("TextItemPrice", goods.PriceNum);
}

void GemsShopForm::Bind() {
    for (std::size_t tab = 0; tab < kTabShopIds.size(); ++tab) {
        const int shopId = kTabShopIds[tab];
        // Each tab exists in two looks, one normal and one selected, of which one is visible at a
        // time. Both need the name.
        for (const char* look : {"ImgNormalType", "ImgType"})
            SetText(TabPath(look, tab) + "/Text", ShopConfigMgr::Inst().GetShopConfigDataById(shopId)->GetName());
        OnClick(TabPath("ImgNormalType", tab) + "/BtnType", [this, shopId] { ShowTab(shopId, 0); });
    }
    OnClick("ObjContent/BtnBuy", [this] { OnBtnBuyClick(); });
    OnClick("ObjContent/BtnExit", [this] { Leave(); });
}

void GemsShopForm::OnShow(const std::string& paraStr) {
    std::vector<std::string_view> fields = Split(paraStr, '_');
    // Pads a short parameter with empty fields and drops extra ones, so the four indices used here
    // always exist. "1002_5" gives shop 1002 and item 5, with no way back.
    fields.resize(4);
    m_sOpenFromType = fields[2];
    m_sOpenFromPara = fields[3];
    Content().SetScale(1); // The list is scrolled by world positions, and the last closing left it at 0.
    // Text that isn't a number becomes 0, and an id without a shop then falls back to the first
    // tab.
    const int shopId = ParseInt(fields[0]).value_or(0);
    ShowTab(ShopConfigMgr::Inst().GetShopConfigDataById(shopId) ? shopId : kTabShopIds[0],
            ParseInt(fields[1]).value_or(0));
}

void GemsShopForm::ShowTab(int shopId, int selItemId) {
    RefreshTypeSelBtnShow(shopId);
    // Only the first group of a shop is shown, and there must be one.
    const int groupId = ShopConfigMgr::Inst().GetShopConfigDataById(shopId)->GroupIds.front();
    m_goods = ShopGroupConfigMgr::Inst().GetShopItemsByGroupType(groupId);
    auto& list = Child<ScrollView>("ObjContent/ScrollItems");
    m_pItemArr.Resize(list.Content(), m_goods.size());
    // The callback holds the index, not the goods. That works because every reload sets the
    // callbacks of all cells anew.
    for (std::size_t i = 0; i < m_goods.size(); ++i)
        m_pItemArr[i].SetGoods(*m_goods[i], [this, i] { Select(i); });
    // Must come before `CenterOn`, which reads the position that the cell gets here.
    list.Content().Get<Grid>().Arrange();

    for (const char* detail : {"ImgSelItemTag", "TextItemName", "TextItemDesc", "BtnBuy"})
        Content().Child(detail).SetActive(!m_goods.empty());
    // `Select` needs an entry to point at. The button to buy was hidden just above, so
    // `OnBtnBuyClick` isn't reached with an empty list.
    if (m_goods.empty())
        return;
    // Finds the first of the goods with that item id. If there is none, as when the item isn't
    // sold in this tab, the first cell is selected.
    const auto wanted = std::ranges::find(m_goods, selItemId, &ShopGroupData::GoodsId);
    Select(wanted == m_goods.end() ? 0 : static_cast<std::size_t>(wanted - m_goods.begin()));
    list.CenterOn(m_pItemArr[m_nSelItemIndex].Obj().WorldPosition());
}

void GemsShopForm::RefreshTypeSelBtnShow(int shopId) const {
    for (std::size_t tab = 0; tab < kTabShopIds.size(); ++tab) {
        SetShown(TabPath("ImgNormalType", tab), kTabShopIds[tab] != shopId);
        SetShown(TabPath("ImgType", tab), kTabShopIds[tab] == shopId);
    }
}

void GemsShopForm::Select(std::size_t index) {
    // Must be a valid index into `m_goods`; it is also what `OnBtnBuyClick` buys.
    m_nSelItemIndex = index;
    // Goes through all cells, so the mark of the previous selection is cleared as well.
    for (std::size_t i = 0; i < m_pItemArr.size(); ++i)
        m_pItemArr[i].SetItemSelState(i == index);
    const ShopGroupData& goods = *m_goods[index];
    SetSprite("ObjContent/ImgSelItemTag", IconOf(goods));
    SetText("ObjContent/TextItemName", NameOf(goods));
    SetText("ObjContent/TextItemDesc", ItemOf(goods).GetDes());
}

void GemsShopForm::OnBtnBuyClick() {
    const ShopGroupData& goods = *m_goods[m_nSelItemIndex];
    const ShopBuyResult result = BaseShopMgr::Buy(goods);
    PlaySound(result == ShopBuyResult::Bought ? SoundType::SprogGuide : SoundType::dianji_cuowu);
    if (result == ShopBuyResult::Bought) {
        ShowToast(BoughtText(goods));
    } else if (result == ShopBuyResult::TooLittleGold) {
        ShowToast(Tr(kTooLittleGoldText));
    } else if (result == ShopBuyResult::TooFewDiamonds) {
        // Too few diamonds leads on to the store, where they are sold, and closes this form
        // without going through `Leave`. Too little gold only shows a message.
        ShowToast(Tr(kTooFewDiamondsText));
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_StoreForm);
        Close();
    }
}

void GemsShopForm::Leave() {
    // Any other origin, such as "Menu", opens nothing and just closes.
    if (m_sOpenFromType == "GeneLab") {
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_GeneLabForm, "0");
    } else if (m_sOpenFromType == "FlowerStarUp") {
        // The data travels with a hyphen because an underscore would have split it into two fields
        // in `OnShow`. "12-3" becomes "12_3" here.
        std::ranges::replace(m_sOpenFromPara, '-', '_');
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_FlowerStarUpForm, m_sOpenFromPara);
    }
    Close();
}

} // namespace posy
