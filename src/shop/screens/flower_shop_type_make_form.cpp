/*
 * Composes a bouquet from the vase in the carousel and one flower for each part, then starts
 * making it. When the carousel settles, OnVaseShown clears the picks and shows either the part
 * buttons or the unlock tip. A new vase or flower goes through OnCompositionChanged, which looks
 * up the matching good and resets the stepper and the confirm button; RefreshNeeds then redraws
 * the price and the need lines, and runs alone when just the count changes. A suggested good
 * decides the first vase and marks its flowers, but picks none of them.
 */
#include "shop/screens/flower_shop_type_make_form.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/item_mgr.h"
#include "economy/screens/obj_sprites.h"
#include "framework/data/common_mgr.h"
#include "framework/ui/widgets/page_view.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/rules/vase_good_mgr.h"
#include "shop/screens/shop_widgets.h"
#include "shop/screens/vase_good_template.h"

namespace posy {
namespace {

constexpr char kShortColor[] = "#E03039";
constexpr char kEnoughColor[] = "#729355";
constexpr PagePlaces kFlowerPlaces{.firstX = 187.5f, .pitch = 200};
constexpr float kNeedLineY = 15;
// The free vase is not taken, so it needs no line of its own.
constexpr std::array<float, kVasePartCount> kNeedXWithFreeVase{-230, 0, 230};
constexpr std::array<float, kVasePartCount + 1> kNeedX{-270, -90, 90, 270};

std::string PartButton(int partTag) {
    return fmt::format("ObjContent/ObjPartSel/BtnFlowerSel{}", partTag);
}

std::string NeedLine(int line) {
    return fmt::format("ObjContent/ObjVaseFlowerNeed/VaseFlowerNeed{}", line);
}

} // namespace

void FlowerShopVaseFlowerSelItemTemplate::Bind() {
    OnClick("", [this] { CallIfSet(f_beSelCallFunc); });
}

void FlowerShopVaseFlowerSelItemTemplate::SetFlowerId(int flowerId, Action onPicked) {
    m_nFlowerId = flowerId;
    f_beSelCallFunc = std::move(onPicked);
    Obj().SetName(fmt::format("VaseFlowerItem{}", flowerId));
    SetSprite("ImgFlowerTag", ObjSprites::GetIconSpriteByItemTypeAndItemId(flowerId));
    SetText("TextFlowerCount", ItemMgr::Inst().GetItemHaveCountByItemId(flowerId));
    SetText("TextFlowerName", ItemConfigMgr::Inst().GetItemName(flowerId));
}

void FlowerShopVaseFlowerNeed::SetNeed(int itemId, int needCount) const {
    const int held = ItemMgr::Inst().GetItemHaveCountByItemId(itemId);
    SetSprite("ImgVaseFlowerTag", ObjSprites::GetIconSpriteByItemTypeAndItemId(itemId));
    // Only the held number is coloured. Exactly enough counts as enough: 3 of 3 takes
    // kEnoughColor, 2 of 3 takes kShortColor.
    SetText("TextCount",
            fmt::format("<color={}>{}</color>/{}", held < needCount ? kShortColor : kEnoughColor, held, needCount));
}

void FlowerShopTypeMakeForm::Bind() {
    for (int partTag = 1; partTag <= kVasePartCount; ++partTag)
        OnClick(PartButton(partTag), [this, partTag] { OpenPart(partTag); });
    OnClick("ObjContent/BtnLeft", [this] { Carousel().Turn(-1); });
    OnClick("ObjContent/BtnRight", [this] { Carousel().Turn(1); });
    OnClick("ObjContent/BtnConfirm", [this] { Confirm(); });
    CloseOnClick("ObjContent/BtnExit");
    Stepper().changed.Add(*this, [this] { RefreshNeeds(); });
    Carousel().settled.Add(*this, [this] { OnVaseShown(); });
    // Both panels describe the vase that is leaving, so they go as soon as the page moves;
    // OnVaseShown brings the right one back.
    Child<PageView>("ObjContent/ScrollVaseSel").moveStarted.Add(*this, [this] {
        SetShown("ObjContent/ObjPartSel", false);
        SetShown("ObjContent/ObjUnlockTip", false);
    });
}

void FlowerShopTypeMakeForm::OnShow(const std::string& paraStr) {
    const std::vector<int> ids = CommonMgr::GetIntArrBySplitStr(paraStr, '_');
    // An id without data gives null, which means no suggestion: the carousel is then asked for
    // vase 0 and no flower is marked as suggested.
    m_pSuggestedGood = VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(ids.empty() ? 0 : ids.front());
}

void FlowerShopTypeMakeForm::RefreshUIShow() {
    // Nothing else is filled here. The parts, the stepper and the needs follow in OnVaseShown,
    // once the carousel reports that it has settled.
    Carousel().ShowVase(m_pSuggestedGood ? m_pSuggestedGood->VaseId : 0);
}

void FlowerShopTypeMakeForm::OnVaseShown() {
    const int vaseId = Carousel().ShownVaseId();
    const bool isUnlocked = VaseGoodMgr::Inst().IsVaseUnlock(vaseId);
    SetShown("ObjContent/ObjPartSel", isUnlocked);
    SetShown("ObjContent/ObjUnlockTip", !isUnlocked);
    SetText("ObjContent/ObjUnlockTip/TextUnlockTip", VaseConfigMgr::Inst().GetVaseDataInListById(vaseId)->GetDes());
    // The picks belong to the previous vase. They are cleared before OnCompositionChanged, which
    // would otherwise look up a good from this vase and the old flowers.
    m_pickedFlowerIds = {};
    OpenPart(0);
    OnCompositionChanged();
}

void FlowerShopTypeMakeForm::OpenPart(int partTag) {
    SetShown("ObjContent/ObjPartSel/ImgFlowerSelBg", partTag != 0);
    if (partTag == 0)
        return;

    const VaseData& vase = *VaseConfigMgr::Inst().GetVaseDataInListById(Carousel().ShownVaseId());
    // The suggested flowers apply to their own vase only, so they are not marked when the player
    // turns to another one.
    const bool isSuggested = m_pSuggestedGood && m_pSuggestedGood->VaseId == vase.VaseID;
    PageView& pager = Child<PageView>("ObjContent/ObjPartSel/ImgFlowerSelBg/ScrollFlowerSel");
    m_flowerItems.Show(pager.Obj().Child("Viewport/Content"), vase.GetPartFlowerIdsByPartTag(partTag),
                       [&](auto& item, int flowerId) {
                           // The outer callback may use references, as it fills the items during
                           // this call. The click comes after OpenPart has returned, so this one
                           // captures its values by copy.
                           item.SetFlowerId(flowerId, [this, partTag, flowerId] { PickFlower(partTag, flowerId); });
                           // Part tags count from 1 and the flower ids from index 0, so part 2
                           // reads index 1. Without a suggestion for this vase, 0 stands for no
                           // flower.
                           item.MarkIfFlowerIs(isSuggested ? m_pSuggestedGood->GetFlowerIds()[partTag - 1] : 0);
                       });
    ArrangeInPages(pager, kFlowerPlaces);
}

void FlowerShopTypeMakeForm::PickFlower(int partTag, int flowerId) {
    for (const auto& item : m_flowerItems)
        item->MarkIfFlowerIs(flowerId);
    m_pickedFlowerIds[partTag - 1] = flowerId;
    // The vase in the carousel gets the flower too, so the picture keeps up with
    // m_pickedFlowerIds.
    Carousel().ShownVase().AddFlowerId(partTag, flowerId);
    OnCompositionChanged();
}

void FlowerShopTypeMakeForm::OnCompositionChanged() {
    // The id comes first, because the maximum count is derived from it and the confirm button from
    // that maximum. While the picks make no good it is 0.
    m_nMakeVaseGoodId = VaseGoodsConfigMgr::Inst().GetVaseGoodIdByPartId(Carousel().ShownVaseId(), m_pickedFlowerIds);
    const int maxCount = FlowerShopVaseGoodMakeMgr::GetMaxMakeCount(m_nMakeVaseGoodId);
    Stepper().Reset(maxCount);
    SetButtonEnabled("ObjContent/BtnConfirm", maxCount > 0);
    // Comes after the reset, since the needs are multiplied by the stepper's count.
    RefreshNeeds();
}

void FlowerShopTypeMakeForm::RefreshNeeds() const {
    const VaseGoodsData* good = VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(m_nMakeVaseGoodId);
    SetShown("ObjContent/ImgPriceBg", good != nullptr);
    SetShown("ObjContent/ObjVaseFlowerNeed", good != nullptr);
    // Without a good there is no price or vase to read, so the hidden lines keep their old
    // contents.
    if (!good)
        return;

    const int count = Stepper().Count();
    const bool isFreeVase = good->VaseId == CommonMgr::FirstFreeVaseId;
    SetText("ObjContent/ImgPriceBg/TextPriceNum", good->GetPrice(count));
    for (int partTag = 1; partTag <= kVasePartCount; ++partTag) {
        const int flowerId = m_pickedFlowerIds[partTag - 1];
        // Counts the parts that use the same flower, so that each line shows the whole need for
        // it. With picks 7, 7 and 9, a NeedFlowerNum of 2 and a count of 3, both lines of flower 7
        // show 2 * 2 * 3 = 12, and the line of flower 9 shows 2 * 1 * 3 = 6.
        const int parts = static_cast<int>(std::ranges::count(m_pickedFlowerIds, flowerId));
        const auto& line = Child<FlowerShopVaseFlowerNeed>(NeedLine(partTag));
        line.SetNeed(flowerId, good->GetVase().NeedFlowerNum * parts * count);
        const std::size_t place = partTag - 1;
        // Three lines spread over -230, 0 and 230 when the vase is free. Otherwise they stand at
        // -270, -90 and 90, which leaves 270 for the vase line.
        line.Obj().SetPosition({isFreeVase ? kNeedXWithFreeVase[place] : kNeedX[place], kNeedLineY});
    }
    const auto& vaseLine = Child<FlowerShopVaseFlowerNeed>(NeedLine(kVasePartCount + 1));
    vaseLine.SetActive(!isFreeVase);
    // Each bouquet takes one vase, so the need is the count itself. The line is filled for a free
    // vase as well, but stays hidden.
    vaseLine.SetNeed(good->VaseId, count);
    vaseLine.Obj().SetPosition({kNeedX.back(), kNeedLineY});
}

void FlowerShopTypeMakeForm::Confirm() {
    auto& slot = FlowerShopVaseGoodMakeMgr::Inst();
    // If the slot refuses to start, the form stays open with the picks as they are.
    if (!slot.OnStartMakeVaseGoodCall(m_nMakeVaseGoodId, Stepper().Count()))
        return;
    slot.ShowMakeForm(); // The progress form waits in the queue until this one has closed.
    Close();
}

CountStepper& FlowerShopTypeMakeForm::Stepper() const {
    return Child<CountStepper>("ObjContent/ImgCountBG");
}

VaseCarousel& FlowerShopTypeMakeForm::Carousel() const {
    return Child<VaseCarousel>("ObjContent/ScrollVaseSel");
}

} // namespace posy
