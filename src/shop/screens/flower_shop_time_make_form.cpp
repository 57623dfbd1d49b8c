/*
 * Follows the making slot through its signals: a tick redraws the time and the gem price, the
 * finish changes the stage and starts the celebration, and collecting closes the form.
 * m_bHasOpened holds the scissors and the celebration back until the opening animation is over. A
 * batch that finishes during that animation is therefore celebrated once, by AfterShowAnim.
 */
#include "shop/screens/flower_shop_time_make_form.h"

#include "framework/app/ui_mgr.h"
#include "framework/ui/widgets/countdown_text.h"
#include "runtime/anim/particles.h"
#include "runtime/anim/tween.h"
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop/screens/vase_good_template.h"

namespace posy {
namespace {

constexpr char kScissors[] = "ObjContent/VaseGoodShow/Scissors";
constexpr float kCelebrationSeconds = 0.3f;

FlowerShopVaseGoodMakeMgr& Slot() {
    return FlowerShopVaseGoodMakeMgr::Inst();
}

bool IsMaking() {
    return Slot().GetMakeVaseGoodState() == FlowerVaseGoodMakeState::Making;
}

} // namespace

void FlowerShopTimeMakeForm::Bind() {
    OnClick("ObjContent/BtnConfirm", [] { Slot().OnVaseGoodMakeCollectClickCall(); });
    OnClick("ObjContent/BtnVideo", [] { Slot().SpeedUpByVideo(); });
    OnClick("ObjContent/BtnGems", [] { Slot().SpeedUpByGems(); });
    CloseOnClick("ObjContent/BtnExit");
    // The handlers are added once and stay when the form closes, so a tick is ignored while it is
    // not open.
    Slot().ticked.Add(*this, [this](int) {
        if (IsOpen())
            RefreshTimeLeft();
    });
    Slot().finished.Add(*this, [this] { OnVaseGoodMakeSucCall(); });
    Slot().collected.Add(*this, [this] { Close(); });
}

void FlowerShopTimeMakeForm::OnShow(const std::string&) {
    if (Slot().GetMakeVaseGoodState() == FlowerVaseGoodMakeState::None)
        Close();
}

void FlowerShopTimeMakeForm::RefreshUIShow() {
    const VaseGoodsData& good = *VaseGoodsConfigMgr::Inst().GetVaseGoodsDataById(Slot().GetMakeVaseGoodId());
    Child<VaseGoodTemplate>("ObjContent/VaseGoodShow").SetVaseGoodId(good.ID);
    // The place of the scissors belongs to the vase, so it is set anew for the good in the slot.
    Child(kScissors).SetPosition(good.GetVase().ScissorsAnimPosition);
    // An earlier celebration leaves the effect shown, so it is hidden before the form appears
    // again.
    SetShown("ObjContent/EffectComp", false);
    RefreshStage();
    RefreshButtons();
    RefreshTimeLeft();
}

void FlowerShopTimeMakeForm::AfterShowAnim() {
    m_bHasOpened = true;
    RefreshStage();
    if (!IsMaking())
        Celebrate();
}

void FlowerShopTimeMakeForm::OnHide() {
    // The next opening has to hold the scissors and the celebration back again.
    m_bHasOpened = false;
    KillTweens(*this);
}

void FlowerShopTimeMakeForm::RefreshStage() const {
    for (const char* name : {"TextTitle_Make", "TextMakeTimeTitle", "TextMakeTime"})
        Content().Child(name).SetActive(IsMaking());
    SetShown("ObjContent/TextTitle_Comp", !IsMaking());
    // Both conditions are needed: the scissors wait for the end of the opening animation, and go
    // when the batch is finished.
    SetShown(kScissors, m_bHasOpened && IsMaking());
}

void FlowerShopTimeMakeForm::RefreshButtons() const {
    SetShown("ObjContent/BtnVideo", IsMaking());
    SetShown("ObjContent/BtnGems", IsMaking());
    SetShown("ObjContent/BtnConfirm", !IsMaking());
}

void FlowerShopTimeMakeForm::RefreshTimeLeft() const {
    const int secondsLeft = Slot().GetSecondsLeft();
    SetText("ObjContent/TextMakeTime", HoursMinutesAndSeconds(secondsLeft));
    SetText("ObjContent/BtnGems/TextGemNum", Slot().GetSpeedUpPrice());
}

void FlowerShopTimeMakeForm::OnVaseGoodMakeSucCall() {
    if (!IsOpen())
        return;
    RefreshStage();
    // Before the opening animation has ended, only the stage changes here; AfterShowAnim then
    // finds the batch finished and celebrates.
    if (m_bHasOpened)
        Celebrate();
}

void FlowerShopTimeMakeForm::Celebrate() {
    UIMgr::Inst().IsDoUIShowOrHide = true;
    SetShown("ObjContent/EffectComp", true);
    Child<Particles>("ObjContent/EffectComp").Play();
    PlaySound(SoundType::jiasu_jiesuo);
    // When a batch finishes on an open form, the speed-up buttons give way to BtnConfirm only
    // after this wait of 0.3 seconds. A form opened on a finished batch already has BtnConfirm
    // from RefreshUIShow.
    Delay(*this, kCelebrationSeconds, [this] {
        UIMgr::Inst().IsDoUIShowOrHide = false;
        RefreshButtons();
    });
}

} // namespace posy
