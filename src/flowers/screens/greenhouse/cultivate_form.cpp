/*
 * Runs the greenhouse screen around one selected pen, the one that the seed drawer and the
 * speed-up buttons act on. A tap on a pen leads to the unlock form, harvests it or selects it,
 * according to its state. The changes themselves go through FlowerCultivateMgr, with which the
 * pens are registered while the form is open. A pen's time signal comes back here and refreshes
 * the buttons, so that the price follows the selected pen.
 */
#include "flowers/screens/greenhouse/cultivate_form.h"

#include "economy/rules/spending.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "flowers/screens/flower_rows.h"
#include "flowers/screens/greenhouse/cultivate_pen_item.h"
#include "flowers/screens/greenhouse/cultivate_seed_sel_content.h"
#include "framework/app/ui_mgr.h"
#include "framework/platform/ad_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/ui/widgets/move_up_tips.h"

namespace posy {
namespace {

constexpr int kNoGrowingPenText = 2018056;
constexpr char kGemButton[] = "ObjContent/SpeedUpBtns/BtnSpeedGem";
constexpr char kVideoButton[] = "ObjContent/SpeedUpBtns/BtnSpeedVideo";

std::string PenPath(int penIndex) {
    return fmt::format("ObjContent/PenItem{}", penIndex);
}

} // namespace

void CultivateForm::Bind() {
    for (int penIndex = 1; penIndex <= kPenCount; ++penIndex) {
        OnClick(PenPath(penIndex), [this, penIndex] { OnPenItemClick(penIndex); });
        // Each pen reports its own time, but the price belongs to the selected one alone.
        Pen(penIndex).timeChanged.Add(*this, [this, penIndex] {
            if (penIndex == m_nSelPenItemIndex)
                RefreshSpeedButtons();
        });
    }
    SeedDrawer().seedChosen.Add(*this, [this](int flowerId) { Plant(flowerId); });
    OnClick(kGemButton, [this] { OnBtnSpeedGemClick(); });
    OnClick(kVideoButton, [this] { OnBtnSpeedVideoClick(); });
    CloseOnClick("ObjContent/BtnExit");
}

CultivatePenItem& CultivateForm::Pen(int penIndex) const {
    return Child<CultivatePenItem>(PenPath(penIndex));
}

CultivateSeedSelContent& CultivateForm::SeedDrawer() const {
    return Child<CultivateSeedSelContent>("ObjContent/ObjSeedSelContent");
}

// Touches stay blocked until AfterShowAnim, and a selection left from the last opening is dropped.
// Pens count from 1, so the parameter "0" marks none of them as just unlocked.
void CultivateForm::OnShow(const std::string& paraStr) {
    SetShown("ImgStopTouch", true);
    Select(0);
    for (int penIndex = 1; penIndex <= kPenCount; ++penIndex) {
        Pen(penIndex).InitData(penIndex, paraStr == std::to_string(penIndex));
        FlowerCultivateMgr::Inst().SetCultivatePenItem(penIndex, Pen(penIndex));
    }
    SeedDrawer().RefreshDataShow();
}

void CultivateForm::AfterShowAnim() {
    SetShown("ImgStopTouch", false);
    for (int penIndex = 1; penIndex <= kPenCount; ++penIndex)
        Pen(penIndex).PlayUnlockEffect();
}

// The drawer stays as it is while the form shrinks away; the next opening puts it away at once.
void CultivateForm::OnHide() {
    // Undoes the registration made in OnShow.
    for (int penIndex = 1; penIndex <= kPenCount; ++penIndex)
        FlowerCultivateMgr::Inst().SetCultivatePenItem(penIndex, nullptr);
}

// Locked and done pens clear the selection, so that no seed or speed-up can go to the pen that was
// selected before. A growing pen is selected for the speed-up buttons, an empty one for the drawer
// as well.
void CultivateForm::OnPenItemClick(int penIndex) {
    const CultivatePenStateStruct pen = FlowerCultivateMgr::Inst().GetCultivatePenStateByPenIndex(penIndex);
    if (pen.PenLockState == PenLock::Locked) {
        Select(0);
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_CultivateUnlockPenForm, std::to_string(penIndex));
        Close();
    } else if (pen.PenPlantState == PenPlant::Done) {
        Select(0);
        Harvest(penIndex);
    } else {
        Select(penIndex);
        if (pen.PenPlantState == PenPlant::Empty)
            SeedDrawer().ShowContent();
    }
}

void CultivateForm::Select(int penIndex) {
    m_nSelPenItemIndex = penIndex;
    for (int other = 1; other <= kPenCount; ++other)
        Pen(other).SetSelected(other == penIndex);
    // The price depends on the selection, so this has to follow the change of index.
    RefreshSpeedButtons();
}

// The flower's star level is handed over as it stands at sowing. Without a selected pen a chosen
// seed does nothing.
void CultivateForm::Plant(int flowerId) const {
    if (m_nSelPenItemIndex != 0)
        FlowerCultivateMgr::Inst().OnPenItemPlantCall(m_nSelPenItemIndex, flowerId,
                                                      FlowerUnlockAndStarMgr::Inst().GetFlowerStarLv(flowerId));
}

void CultivateForm::Harvest(int penIndex) {
    // A copy taken before the harvest call, so that the tips below can still tell which flower,
    // how many seedlings and how much experience the pen held.
    const CultivatePenStateStruct batch = FlowerCultivateMgr::Inst().GetCultivatePenStateByPenIndex(penIndex);
    FlowerCultivateMgr::Inst().OnPenHarvestCall(penIndex);
    ObjMoveUpTips& tips = *UIMgr::Shared<ObjMoveUpTips>();
    tips.ShowImgMoveUpTip(FlowerRow(batch.PlantSeedId).SeedingIcon, batch.HarvestSeedlingNum);
    tips.ShowImgMoveUpTip("Prop_Exp", batch.DropExp);
    ADMgr::Inst().ShowInterstitial();
    DotDataMgr::Inst().OnCultivateSeedlingHarvestCall();
}

int CultivateForm::SpeedUpPrice() const {
    return m_nSelPenItemIndex == 0 ? 0 : FlowerCultivateMgr::Inst().GetPenSpeedUpPrice(m_nSelPenItemIndex);
}

void CultivateForm::RefreshSpeedButtons() const {
    // Without a price the last one stays written on the disabled button.
    const int price = SpeedUpPrice();
    if (price > 0)
        SetText("ObjContent/SpeedUpBtns/BtnSpeedGem/TextBtnNormal/TextGemNum", price);
    SetButtonEnabled(kGemButton, price > 0);
    SetButtonEnabled(kVideoButton, price > 0);
}

// Asks for the price anew at the tap, since the batch may have ended after the buttons were last
// refreshed. In that case it also brings the buttons up to date.
bool CultivateForm::CheckCanSpeedUpOrToast() const {
    if (SpeedUpPrice() > 0)
        return true;
    RefreshSpeedButtons();
    ShowToast(Tr(kNoGrowingPenText));
    return false;
}

void CultivateForm::OnBtnSpeedGemClick() const {
    // The order matters: diamonds are asked for only once a growing pen is certain, and the pen is
    // sped up only once they are spent.
    if (!CheckCanSpeedUpOrToast() || !TrySpendDiamonds(SpeedUpPrice()))
        return;
    FlowerCultivateMgr::Inst().OnPenPlantSpeedUpCall(m_nSelPenItemIndex);
    DotDataMgr::Inst().OnCultivateGemsSpeedUpCall();
}

void CultivateForm::OnBtnSpeedVideoClick() const {
    if (!CheckCanSpeedUpOrToast())
        return;
    DotDataMgr::Inst().OnCultivateVideoBtnClick();
    WatchVideo([this] {
        FlowerCultivateMgr& greenhouse = FlowerCultivateMgr::Inst();
        // The batch may have ripened or the selection gone while the video ran, so both are
        // checked again. The pen sped up is the one selected now, not the one at the time of the
        // tap.
        if (m_nSelPenItemIndex == 0 ||
            greenhouse.GetCultivatePenStateByPenIndex(m_nSelPenItemIndex).PenPlantState != PenPlant::Growing)
            return;
        greenhouse.OnPenPlantSpeedUpCall(m_nSelPenItemIndex);
        DotDataMgr::Inst().OnCultivateVideoSpeedUp();
    });
}

} // namespace posy
