/*
 * Pages through flower ids and turns pointer events on a slot into planting. A press on a filled
 * slot starts Pressing. Releasing it there plants the selected plot, or opens the cultivation form
 * if there are no seedlings; leaving the slot turns the press into Dragging and hands the flower
 * to ObjSelSeedColLand. The gesture is shared by these handlers, the back key and the closing
 * animation.
 */
#include "land/screens/forms/land_seed_sel_form.h"

#include "economy/rules/player_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/rules/gene_config_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/ui/widgets/pointer_relays.h"
#include "land/rules/land_item_mgr.h"
#include "land/screens/forms/land_seed_sel_btn_item.h"
#include "land/screens/plots/obj_sel_seed_col_land.h"
#include "runtime/ui/input_field.h"

#include <fmt/core.h>

namespace posy {
namespace {

constexpr int kSlotCount = 8;
/// Out of the way of the seed, but still there to grow back.
constexpr float kDraggingScale = 0.001f;
constexpr char kPage[] = "ObjLandSeedSelBtns/ImgSeedSel/ObjSeedPage";
constexpr char kSearchField[] = "ObjLandSeedSelBtns/ImgFindBg/InputFind";

/// While the guide asks for a tap, a finger that slips off the seed starts no drag.
bool GuideWantsTap() {
    return UIMgr::Inst().IsDoPlantGuide == 1;
}

} // namespace

void LandSeedSelForm::Bind() {
    PlotPopup::Bind();
    for (const Object* slot : Child(kPage).Children())
        BindSlot(slot->Get<LandSeedSelBtnItem>());
    OnClick("ObjLandSeedSelBtns/ImgFindBg/BtnFind", [this] { OnSouSuoBtnClick(); });
    Child<InputField>(kSearchField).submitted.Add(*this, [this](const std::string&) { OnSouSuoBtnClick(); });
    OnClick("ObjLandSeedSelBtns/BtnLeft", [this] { TurnPage(-1); });
    OnClick("ObjLandSeedSelBtns/BtnRight", [this] { TurnPage(1); });
}

void LandSeedSelForm::BindSlot(LandSeedSelBtnItem& slot) {
    // Kept in child order, which is the order in which ShowSeedSelItems fills the slots.
    m_lSeedSelBtns.emplace_back(slot);
    EventTriggerListener& relay = EventTriggerListener::Get(slot.Obj());
    relay.onDown.Add(*this, [this, &slot](const PointerEvent&) { OnSeedDown(slot); });
    relay.onEnter.Add(*this, [this, &slot](const PointerEvent&) { OnSeedEnter(slot); });
    relay.onExit.Add(*this, [this, &slot](const PointerEvent&) { OnSeedExit(slot); });
    relay.onUp.Add(*this, [this, &slot](const PointerEvent&) { OnSeedUp(slot); });
}

void LandSeedSelForm::OnShow(const std::string& paraStr) {
    m_nSelLandId = ParseLandId(paraStr);
    if (!LandItemMgr::Inst().GetLandItem(m_nSelLandId))
        Close();
}

void LandSeedSelForm::RefreshUIShow() {
    m_eGesture = Gesture::None;
    Child<InputField>(kSearchField).Set("");
    SetShowFlowerIds(ListedFlowerIds());
}

std::vector<int> LandSeedSelForm::ListedFlowerIds() {
    std::vector<int> flowerIds = FlowerUnlockAndStarMgr::Inst().GetCanBeSeededFlowerIds();
    std::erase_if(flowerIds, [](int flowerId) {
        return GeneConfigMgr::Inst().GetGeneDataByFlowerId(flowerId)->UnlockLv > PlayerMgr::Inst().PlayerLv();
    });
    return flowerIds;
}

void LandSeedSelForm::PlayOpenAnim(Action done) {
    // The opening counts as done only after the page has grown and pulsed.
    PlotPopup::PlayOpenAnim([this, done] { PulsePage(0.03f).Call(done); });
}

Tween& LandSeedSelForm::PulsePage(float halfSeconds) {
    // The tween is kept because searching and page turning are ignored while it runs.
    return m_pSeedPageSeq = Animate(Child(kPage)).ScaleTo(1.03f, halfSeconds).ScaleTo(1, halfSeconds);
}

void LandSeedSelForm::OnBackKey() {
    // During a drag the back key does nothing; the release closes the form.
    if (m_eGesture != Gesture::Dragging)
        Close();
}

void LandSeedSelForm::PlayCloseAnim(Action done) {
    // Reads how the form is closing and resets the gesture in one step. After a drag OnSeedExit
    // has already shrunk the panel, so only that tween and the touch effect need ending.
    if (std::exchange(m_eGesture, Gesture::None) != Gesture::Dragging) {
        ShrinkPanel(kFoldedScale, std::move(done));
        return;
    }
    KillTweens(Panel());
    SetShown("ObjTouchEffect", false);
    done();
}

int LandSeedSelForm::PageCount() const {
    // Rounds up: 17 flowers give (17 + 7) / 8 = 3 pages. An empty list gives 0, raised to 1 so
    // that the page text reads 1/1 and TurnPage never divides by zero.
    return std::max(1, (static_cast<int>(m_lShowSeedIds.size()) + kSlotCount - 1) / kSlotCount);
}

void LandSeedSelForm::SetShowFlowerIds(std::vector<int> seedIds) {
    m_lShowSeedIds = std::move(seedIds);
    m_nPage = 0;
    ShowSeedSelItems();
}

void LandSeedSelForm::ShowSeedSelItems() const {
    int index = m_nPage * kSlotCount;
    for (const Ref<LandSeedSelBtnItem>& slot : m_lSeedSelBtns) {
        // Slots past the end of the list get 0, which empties them: with 10 flowers, the second
        // page starts at index 8 and fills two slots.
        slot->RefreshShow(index < std::ssize(m_lShowSeedIds) ? m_lShowSeedIds[index] : 0);
        ++index;
    }
    SetText("ObjLandSeedSelBtns/TextPage", fmt::format("{}/{}", m_nPage + 1, PageCount()));
}

void LandSeedSelForm::OnSouSuoBtnClick() {
    if (m_pSeedPageSeq.IsRunning())
        return;
    const std::string& typed = Child<InputField>(kSearchField).Get();
    const FlowerUnlockAndStarMgr& flowers = FlowerUnlockAndStarMgr::Inst();
    SetShowFlowerIds(typed.empty() ? flowers.GetCanBeSeededFlowerIds()
                                   : flowers.GetCanBeSeededAndNameAccordStrFlowerIds(typed));
}

void LandSeedSelForm::TurnPage(int step) {
    if (m_pSeedPageSeq.IsRunning() || PageCount() == 1)
        return;
    // Adding the page count keeps the remainder from going negative: from page 0 of 3, a step of
    // -1 gives (0 - 1 + 3) % 3 = 2, the last page.
    m_nPage = (m_nPage + step + PageCount()) % PageCount();
    PulsePage(0.05f);
    ShowSeedSelItems();
}

void LandSeedSelForm::OnSeedDown(const LandSeedSelBtnItem& slot) {
    const int flowerId = slot.GetShowFlowerId();
    m_eGesture = flowerId > 0 ? Gesture::Pressing : Gesture::None;
    // Remembered for the whole press: OnSeedExit then refuses the drag, and OnSeedUp opens the
    // cultivation form instead of planting.
    m_bIsMiaoBuZuTip = flowerId > 0 && !CheckSeedlingsOrToast(flowerId);
}

void LandSeedSelForm::OnSeedEnter(const LandSeedSelBtnItem& slot) {
    // OnSeedExit drops the press when the finger slips off during the guide, so coming back onto a
    // filled slot takes it up again.
    if (GuideWantsTap() && m_eGesture == Gesture::None && slot.GetShowFlowerId() > 0)
        m_eGesture = Gesture::Pressing;
}

void LandSeedSelForm::OnSeedExit(const LandSeedSelBtnItem& slot) {
    if (m_eGesture != Gesture::Pressing)
        return;
    if (GuideWantsTap() || m_bIsMiaoBuZuTip) {
        m_eGesture = Gesture::None;
        return;
    }
    m_eGesture = Gesture::Dragging;
    Child<ObjSelSeedColLand>("ObjTouchEffect").StartDrag(slot.GetShowFlowerId());
    // Touches are blocked again, since the form stays open, with its panel shrunk, until the
    // finger lifts.
    SetBlocking(true);
    ShrinkPanel(kDraggingScale, {});
}

void LandSeedSelForm::OnSeedUp(const LandSeedSelBtnItem& slot) {
    // Whether Close resets the gesture at once or later, it is not Pressing afterwards, so the
    // check below keeps a drag from also counting as a tap.
    if (m_eGesture == Gesture::Dragging)
        Close();
    if (m_eGesture != Gesture::Pressing)
        return;
    if (m_bIsMiaoBuZuTip)
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_CultivateForm, "0");
    else
        LandItemMgr::Inst().PlantSeedling(m_nSelLandId, slot.GetShowFlowerId());
    Close();
    slot.DoOnBeSeedCall();
}

} // namespace posy
