/*
 * Shows one store of energy in two places: a form with the count, the time left and a collect
 * button, and a widget on the map with a count on a tag. Neither keeps a count of its own; both
 * read WanliWellMgr again when its dataChanged signal fires. Collecting goes through that manager,
 * and the form closes before the sound, the ad and the report that follow it.
 */
#include "economy/screens/shops/wishing_well.h"

#include "economy/rules/trevi_fountain_config_mgr.h"
#include "economy/rules/wanli_well_mgr.h"
#include "framework/data/language.h"
#include "framework/platform/ad_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/ui/toast.h"
#include "framework/ui/widgets/countdown_text.h"
#include "framework/ui/widgets/hint_bob.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

constexpr int kNotOpenText = 2018040;
constexpr int kDescriptionText = 2020001;
constexpr int kCollectedText = 2020002;
constexpr char kEnergyTag[] = "BtnTreviFountain/ImgEnergyTag";
constexpr float kTagBob = 10;

std::string InWell(const char* path) {
    return fmt::format("ObjContent/ObjWanLiWellContent/{}", path);
}

} // namespace

void TheviFountainForm::Bind() {
    for (const char* tab : {"ObjContent/TypeSelObj/BtnWishShop", "ObjContent/TypeSelObj/BtnWishWell"})
        OnClick(tab, [] { ShowToast(Tr(kNotOpenText)); });
    OnClick(InWell("BtnGet"), [this] { OnBtnGetClick(); });
    CloseOnClick("ObjContent/BtnExit");
    // Both signals can fire while the form is closed, so the handlers test IsOpen() first.
    // RefreshUIShow reads everything from the manager again, so a skipped signal leaves nothing to
    // catch up on.
    WanliWellMgr::Inst().countdownChanged.Add(*this, [this](int lastTime) {
        if (IsOpen())
            RefreshCountdown(lastTime);
    });
    WanliWellMgr::Inst().dataChanged.Add(*this, [this] {
        if (IsOpen())
            RefreshUIShow();
    });
}

void TheviFountainForm::RefreshUIShow() {
    const WanliWellMgr& well = WanliWellMgr::Inst();
    const int stored = well.GetHaveDoneEnergyNum();
    // The well's current level must have a row in the config table.
    const TreviFountainData& level = *TreviFountainConfigMgr::Inst().GetTreviFountainDataByLv(well.GetWanliWellLv());
    SetText(InWell("TextEnergyCount"), fmt::format("{}/{}", stored, well.GetMaxEnergyNum()));
    // The count is padded to two characters: 5 gives "x 5" and 12 gives "x12".
    SetText(InWell("ObjEnergyNum/TextEnergyCount1"), fmt::format("x{:2}", stored));
    SetText(InWell("TextDesc"), Tr(kDescriptionText, level.PerGetEnergy));
    SetShown(InWell("BtnGet"), stored > 0);
    SetShown(InWell("ImgNotGet"), stored == 0);
    RefreshCountdown(well.GetLastTime());
}

void TheviFountainForm::RefreshCountdown(int lastTime) const {
    SetText(InWell("TextTime"), MinutesAndSeconds(lastTime));
}

void TheviFountainForm::AfterShowAnim() {
    DotDataMgr::Inst().OnWallWellOpenCall();
}

void TheviFountainForm::OnBtnGetClick() {
    // The call that collects sits in the toast's argument: it runs first, and what it returns
    // fills the text. Taking out the toast would take out the collecting too.
    ShowToast(Tr(kCollectedText, WanliWellMgr::Inst().OnWanliWellBtnGetClickCall()));
    Close();
    PlaySound(SoundType::item_feiru_one);
    ADMgr::Inst().ShowInterstitial();
    DotDataMgr::Inst().OnGetEnergyByWanliWell();
}

void BuildTrevifountain::Bind() {
    // Read before the first refresh, which may start the bob. Read later, the height could be that
    // of a tag in mid-movement.
    m_fTagRestY = Child(kEnergyTag).Position().y;
    WanliWellMgr::Inst().dataChanged.Add(*this, [this] { OnWanliWellDataChangeCall(); });
    OnWanliWellDataChangeCall();
}

void BuildTrevifountain::OnWanliWellDataChangeCall() {
    // Until the system is open the count is taken as 0, which keeps the tag hidden whatever the
    // well holds.
    const bool isOpen = SystemOpenMgr::Inst().IsSystemOpened(SystemTypeEnum::WanliWell);
    const int stored = isOpen ? WanliWellMgr::Inst().GetHaveDoneEnergyNum() : 0;
    SetText("BtnTreviFountain/TextEnergyNum", fmt::format("x {}", stored));
    Object& tag = Child(kEnergyTag);
    // The flag lets a running bob carry on: a change from 0 to 3 starts it, and one from 3 to 4
    // only changes the text. Clearing it here lets the next energy start the bob again.
    if (stored <= 0) {
        KillTweens(tag);
        tag.Hide();
        m_bIsTagBobbing = false;
    } else if (!std::exchange(m_bIsTagBobbing, true)) {
        tag.Show();
        StartHintBob(tag, m_fTagRestY, kTagBob);
    }
}

} // namespace posy
