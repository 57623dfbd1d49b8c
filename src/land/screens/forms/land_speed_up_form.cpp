/*
 * Shows a regrowing plot's remaining time and harvests, and offers a prop, a video or removal of
 * the plant. The texts are filled when the form is refreshed, then the time follows the
 * regrowthTimeChanged signal. The actions go through LandItemMgr, whose anyLandRipened signal
 * closes the form.
 */
#include "land/screens/forms/land_speed_up_form.h"

#include "economy/rules/item_config_mgr.h"
#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "flowers/rules/cultivate_config_mgr.h"
#include "framework/data/language.h"
#include "framework/ui/toast.h"
#include "framework/ui/widgets/countdown_text.h"
#include "land/rules/land_item_mgr.h"
#include "land/rules/land_lv_up_config_mgr.h"
#include "land/rules/land_timer_item.h"
#include "runtime/anim/tween.h"

namespace posy {
namespace {

constexpr int kSpeedUpItemId = 10203;
constexpr int kWipeOutItemId = 10100;

constexpr int kHarvestsLeftText = 2005001;
constexpr int kManyTimesText = 2005002;
constexpr int kOneTimeText = 2005003;
constexpr int kVideoButtonText = 2005004;
constexpr int kNoVideosLeftText = 2018015;
constexpr int kNoSpeedUpItemText = 2018055;

/// Lets the player get back from the video before the flowers open.
constexpr float kVideoRipenDelay = 0.5f;

const std::string& ItemName(int itemId) {
    return ItemConfigMgr::Inst().GetItemDataById(itemId)->GetName();
}

} // namespace

void LandSpeedUpForm::Bind() {
    PlotPopup::Bind();
    SetText("ObjSpeedUpBtns/BtnPropSpeedUp/TextPropName", ItemName(kSpeedUpItemId));
    SetText("ObjSpeedUpBtns/BtnVideoSpeedUp/TextVideoName", Tr(kVideoButtonText));
    SetText("ObjSpeedUpBtns/BtnWipeOut/TextWipeName", ItemName(kWipeOutItemId));
    OnClick("ObjSpeedUpBtns/BtnPropSpeedUp", [this] { OnBtnSpeedUpClick(); });
    OnClick("ObjSpeedUpBtns/BtnVideoSpeedUp", [this] { OnBtnVideoSpeedUpClick(); });
    OnClick("ObjSpeedUpBtns/BtnWipeOut", [this] { OnBtnWipeOutClick(); });

    // Listens for any plot, not just the selected one, so a ripening elsewhere closes the form
    // too.
    LandItemMgr::Inst().anyLandRipened.Add(*this, [this] { Close(); });
    LandItemMgr::Inst().regrowthTimeChanged.Add(*this, [this](int landId, int lastTime) {
        // The signal comes from the timers of all plots, so others are filtered out, as are ticks
        // while the form is inactive.
        if (landId == m_nSelLandId && Obj().IsActive())
            RefreshLastTime(lastTime);
    });
}

void LandSpeedUpForm::OnShow(const std::string& paraStr) {
    m_nSelLandId = ParseLandId(paraStr);
    if (!LandItemMgr::Inst().GetLandStateByLandId(m_nSelLandId).IsRegrowing())
        Close(); // It ripened while the request waited in the queue.
}

void LandSpeedUpForm::RefreshUIShow() {
    const LandStateData state = LandItemMgr::Inst().GetLandStateByLandId(m_nSelLandId);
    const CultivateDate& crop = *CultivateConfigMgr::Inst().GetCultivateDateByCultivateId(state.LandFlowerCultivateId);
    // With 5 harvests in the table and 3 taken, 2 are left and the plural text is used; from 1
    // down it is the singular.
    const int harvestsLeft = crop.HarvestTimes - state.LandHarvestTimes;
    SetText("ObjSpeedUpBtns/ImgSeedPlantCountBg/TextSeedPlantCount",
            fmt::format("{} <color=#f87406>{}</color> {}", Tr(kHarvestsLeftText), harvestsLeft,
                        Tr(harvestsLeft < 2 ? kOneTimeText : kManyTimesText)));
    // Filled in at once, so that the text does not show an old time until the next tick.
    RefreshLastTime(LandItemMgr::Inst().GetLandTimer(m_nSelLandId)->GetTimerCurTimeIntCount());
    RefreshPropCount();
}

void LandSpeedUpForm::RefreshLastTime(int lastTime) const {
    SetText("ObjSpeedUpBtns/ImgTimerBg/TextLastTime", HoursMinutesAndSeconds(lastTime));
}

void LandSpeedUpForm::RefreshPropCount() const {
    SetText("ObjSpeedUpBtns/BtnPropSpeedUp/TextPropCount", ItemMgr::Inst().GetItemHaveCountByItemId(kSpeedUpItemId));
    // The first number is what is left today, not what was used: OnBtnVideoSpeedUpClick refuses at
    // 0.
    SetText("ObjSpeedUpBtns/BtnVideoSpeedUp/TextVideoCount",
            fmt::format("{}/{}", PlayerMgr::Inst().GetLandVideoSpeedPlantTimes(),
                        CommonMgr::LandVideoSpeedPlantMaxCountPerDay));
}

void LandSpeedUpForm::OnBtnSpeedUpClick() {
    if (ItemMgr::Inst().GetItemHaveCountByItemId(kSpeedUpItemId) <= 0) {
        ShowToast(Tr(kNoSpeedUpItemText));
        return;
    }
    // One prop is paid for the whole group, before any plot ripens. The count is refreshed here as
    // well, while the form is still open.
    ItemMgr::Inst().AddItemHaveCountByItemId(kSpeedUpItemId, -1);
    RefreshPropCount();
    const LandLvUpConfigMgr& plots = LandLvUpConfigMgr::Inst();
    // The ids are a local list and the loop body reads nothing from the form, so a Close set off
    // by the first ripened plot does not disturb the rest.
    for (const int landId : plots.GetGroudLandItemIds(plots.GetLandLvUpDataInListById(m_nSelLandId)->Group))
        LandItemMgr::Inst().OnSpeedUpCall(landId);
}

void LandSpeedUpForm::OnBtnVideoSpeedUpClick() {
    if (PlayerMgr::Inst().GetLandVideoSpeedPlantTimes() <= 0)
        ShowToast(Tr(kNoVideosLeftText));
    else
        WatchVideo([this] { OnVideoWatched(); }, 0, [this] { Close(); });
}

// The delay below hangs on LandItemMgr and captures nothing, because this form closes right after
// starting it.
void LandSpeedUpForm::OnVideoWatched() {
    // The speed-up is spent with the ripening: a quit before then costs nothing.
    Delay(LandItemMgr::Inst(), kVideoRipenDelay, [] { LandItemMgr::Inst().OnVideoSpeedUpCall(); });
    Close();
}

void LandSpeedUpForm::OnBtnWipeOutClick() {
    // Needs the plot id of this showing, so it runs before the form closes.
    LandItemMgr::Inst().OnWipeOutCall(m_nSelLandId);
    Close();
}

} // namespace posy
