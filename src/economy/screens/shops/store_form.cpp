/*
 * Lists the diamond packs for real money and lays them out by hand, since full and half widths mix
 * in one list. `RefreshUIShow` fills the cells through `InitData`, places them, and sizes the
 * scrolled content to fit. Each cell then handles its own purchase, while `RefreshBadges` updates
 * the badges alone without building the list again.
 */
#include "economy/screens/shops/store_form.h"

#include "economy/rules/shops/recharge_config_mgr.h"
#include "economy/screens/language_title.h"
#include "economy/screens/obj_sprites.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/platform/sdk_manger.h"
#include "runtime/anim/tween.h"
#include "runtime/ui/button.h"
#include "runtime/ui/scroll_view.h"

namespace posy {
namespace {

// The half-width and the full-width look of a cell. Both are filled with the same data, and the
// pack's type decides which is seen.
constexpr const char* kCells[] = {"ImgBg1", "ImgBg2"};
constexpr float kListMargin = 32;
constexpr float kFullCellHeight = 290;
constexpr float kFullRowHeight = 310;
constexpr float kHalfRowHeight = 270;
constexpr float kColumnX = 180;

std::string In(const char* cell, const char* path) {
    return fmt::format("{}/{}", cell, path);
}

} // namespace

void StoreItemTemplate::Bind() {
    for (const char* cell : kCells)
        OnClick(In(cell, "BtnBuy"), [this] { OnBtnBuyClick(); });
}

void StoreItemTemplate::InitData(int itemId) {
    const RechargeData& pack = *RechargeConfigMgr::Inst().GetRechargeDataById(itemId);
    // Must be set before `RefreshJiaoBiao`, which looks up the badge by this id.
    m_nItemId = itemId;
    m_nBgType = pack.ImgType;
    for (const char* cell : kCells) {
        SetSprite(In(cell, "ImgIcon"), ObjSprites::GetSpriteByName(pack.IconPath));
        SetText(In(cell, "TextGemNum"), fmt::format("x{}", pack.Diamonds));
        SetText(In(cell, "BtnBuy/TextPrice"), pack.GetPrice());
        SetText(In(cell, "ImgJiaoBiao/TextJiaoBiao"), pack.GetDoubleDes());
    }
    SetShown("ImgBg1", IsHalfWidth());
    SetShown("ImgBg2", IsFullWidth());
    RefreshJiaoBiao();
    // A reused cell may still be locked from a tap on the pack it held before.
    SetCanBuy(true);
}

void StoreItemTemplate::RefreshJiaoBiao() const {
    // The badge shows only while the state is 0.
    for (const char* cell : kCells)
        SetShown(In(cell, "ImgJiaoBiao"), RechargeMgr::Inst().GetStoreItemDoubleState(m_nItemId) == 0);
}

void StoreItemTemplate::OnBtnBuyClick() {
    SetCanBuy(false); // A double tap must not start two purchases.
    // The lock ends after half a second, whatever has become of the purchase.
    Delay(*this, 0.5f, [this] { SetCanBuy(true); });
    SdkManger::Inst().purchaseItem(RechargeConfigMgr::Inst().GetRechargeDataById(m_nItemId)->StoreKey_G);
}

void StoreItemTemplate::SetCanBuy(bool can) const {
    for (const char* cell : kCells)
        Child<Button>(In(cell, "BtnBuy")).SetInteractable(can);
}

void StoreForm::Bind() {
    ShowTitleOfLanguage(Content());
    CloseOnClick("ObjContent/BtnExit");
}

void StoreForm::RefreshUIShow() {
    auto& list = Child<ScrollView>("ObjContent/ScrollItems");
    const std::vector<int>& ids = RechargeMgr::Inst().GetAllStoreItemIds();
    // The ids are shown in reverse order, the last one at the top.
    m_packs.Show(list.Content(), std::vector(ids.rbegin(), ids.rend()), std::mem_fn(&StoreItemTemplate::InitData));
    // `PlacePacks` positions the cells and returns the height they need. The content is never made
    // shorter than the visible area.
    list.Content().SetSize({list.Content().Size().x, std::max(PlacePacks(), list.Obj().Size().y)});
    list.ScrollToStart();
    RechargeMgr::Inst().SetStoreForm(this);
}

/// Returns the height of the list.
float StoreForm::PlacePacks() const {
    // Here `y` is the lower edge of what has been placed, going down from 0. A full pack and two
    // halves: the full one is centred at -177 and moves `y` to -342; the first half moves it to
    // -612 and is centred at -477 on the left; the second sits beside it. The height is 32 + 612 =
    // 644.
    float y = -kListMargin;
    bool hasRoomOnRight = false;
    for (const Ref<StoreItemTemplate>& pack : m_packs) {
        if (pack->IsFullWidth()) {
            pack->Obj().SetPosition({0, y - kFullCellHeight / 2});
            y -= kFullRowHeight;
            // A half pack after a full one starts a new row, even if an earlier half was left
            // without a neighbour.
            hasRoomOnRight = false;
        } else if (pack->IsHalfWidth()) {
            // Only the left half of a pair moves down; the right one reuses its row.
            y -= hasRoomOnRight ? 0 : kHalfRowHeight;
            pack->Obj().SetPosition({hasRoomOnRight ? kColumnX : -kColumnX, y + kHalfRowHeight / 2});
            hasRoomOnRight = !hasRoomOnRight;
        }
    }
    return kListMargin - y;
}

void StoreForm::RefreshBadges() const {
    for (const Ref<StoreItemTemplate>& pack : m_packs)
        pack->RefreshJiaoBiao();
}

void StoreForm::AfterShowAnim() {
    DotDataMgr::Inst().OnRechargeFormOpenCall();
}

} // namespace posy
