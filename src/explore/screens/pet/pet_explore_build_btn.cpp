/*
 * Shows the pet's run at the kennel and decides what a tap there does. OnStarted picks the first
 * look from the manager's state, and after that the manager's signals lead from one look to the
 * next. m_eMove marks the moments when the dog is running out or home, during which a tap brings
 * only a toast. m_pGouAnimSeq holds the one delayed step that is pending, and PlayDog kills it
 * before it starts another animation.
 */
#include "explore/screens/pet/pet_explore_build_btn.h"

#include "explore/rules/pet_explore_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/language.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/ui/form_mgr.h"
#include "framework/ui/toast.h"
#include "framework/ui/widgets/countdown_text.h"
#include "runtime/anim/animator.h"
#include "runtime/anim/skeleton.h"
#include "runtime/core/random.h"
#include "tasks/rules/features/system_open_mgr.h"

#include <fmt/format.h>

namespace posy {
namespace {

constexpr int kSettingOffText = 2018059;
constexpr int kComingHomeText = 2018060;

constexpr char kJump[] = "tiao", kDig[] = "batu", kRest[] = "daiji", kBark[] = "jiao";
constexpr char kRunOut[] = "pao01", kRunHome[] = "pao02";
constexpr float kSecondsBetweenTricks = 10;
constexpr char kRewardBubble[] = "ImgTipBg", kRewardBox[] = "ImgTipBg/ImgTipTag";
constexpr char kRewardBubblePop[] = "PetRewardPop";

/// The found box breathes gently in its bubble, a twenty-fifth out and in.
void PulseRewardBox(Object& box) {
    Tween pulse = Animate(box);
    // Half a second for each step makes a loop of two seconds, which ends at the scale it began
    // with and so repeats without a jump.
    for (const float scale : {1.04f, 1.f, 0.96f, 1.f})
        pulse.ScaleTo(scale, 0.5f);
    pulse.Loop();
}

void CollectReward() {
    constexpr int kOfferDouble = 1;
    // This raises rewardCollected before it returns, so the kennel is already back to idle when
    // the reward form opens.
    const PetExploreReward reward = PetExploreMgr::Inst().OnGetRewardCall();
    UIMgr::ShowGetRewardForm(0, 0, reward.exp, reward.itemIds, reward.itemNums, reward.itemTypes, kOfferDouble);
    DotDataMgr::Inst().OnGetPetExploreRewardCall();
}

} // namespace

void PetExploreBuildBtn::Bind() {
    OnClick("", [this] { OnBuildBtnClick(); });
    OnClick("ImgTipBg/BtnTip", [this] { OnBuildBtnClick(); });
    Child<CountdownText>("TextTime").Follow([] { return PetExploreMgr::Inst().GetSecondsLeft(); });
    PetExploreMgr& pet = PetExploreMgr::Inst();
    pet.exploreStarted.Add(*this, [this] { ShowRunningOut(); });
    pet.exploreEnded.Add(*this, [this] { ShowRunningHome(); });
    pet.rewardCollected.Add(*this, [this] { ShowIdle(); });
}

void PetExploreBuildBtn::OnStarted() {
    switch (PetExploreMgr::Inst().GetPetExploreState()) {
    case PetExploreState::Idle: ShowIdle(); break;
    // A run that was already on shows the empty yard at once; the run out is played only at the
    // start itself.
    case PetExploreState::Exploring: RefreshYard(); break;
    case PetExploreState::Finished: ShowRewardWaiting(); break;
    }
}

void PetExploreBuildBtn::OnBuildBtnClick() const {
    // Tested before the state, which is already Finished while the dog runs home. Otherwise a tap
    // could collect the reward before its box is shown.
    if (m_eMove != Move::None) {
        ShowToast(Tr(m_eMove == Move::RunningOut ? kSettingOffText : kComingHomeText));
        return;
    }
    if (!SystemOpenMgr::Inst().CheckOpenedOrToast(SystemTypeEnum::PetExplore))
        return;
    if (PetExploreMgr::Inst().GetPetExploreState() == PetExploreState::Finished)
        CollectReward();
    else
        FormMgr::Inst().ShowSecondForm(FormNames::FormName_PetExploreForm);
}

void PetExploreBuildBtn::RefreshYard() const {
    const bool away = PetExploreMgr::Inst().GetPetExploreState() == PetExploreState::Exploring;
    SetSprite("SpritePetBoard", away ? "kennel_board_away" : "kennel_board");
    SetSprite("SpritePetPen", away ? "kennel_pen_away" : "kennel_pen");
    SetShown("ImgTimeBg", away);
    SetShown("TextTime", away);
}

Skeleton& PetExploreBuildBtn::PlayDog(std::string_view animation, bool loop, Move move) {
    // Without this, a trick due from ShowIdle would break into the next scene: a start 4 seconds
    // after a trick would bring the dog back 6 seconds later.
    m_pGouAnimSeq.Kill();
    m_eMove = move;
    RefreshYard();
    auto& dog = Child<Skeleton>("SkeletonGou");
    dog.Show();
    dog.Play(animation, loop);
    return dog;
}

void PetExploreBuildBtn::ShowIdle() {
    SetShown(kRewardBubble, false);
    KillTweens(Child(kRewardBox));
    PlayDog(RandomRange(0, 2) == 0 ? kJump : kDig, false, Move::None).Queue(kRest, true);
    // Calls itself again, so that a new trick comes every ten seconds until another animation
    // kills the delay.
    m_pGouAnimSeq = Delay(*this, kSecondsBetweenTricks, [this] { ShowIdle(); });
}

void PetExploreBuildBtn::ShowRunningOut() {
    const float seconds = PlayDog(kRunOut, false, Move::RunningOut).Length(kRunOut);
    PlaySound(SoundType::Pet);
    // Once the dog is out of sight the move is over, and a tap opens the form again.
    m_pGouAnimSeq = Delay(*this, seconds, [this] {
        SetShown("SkeletonGou", false);
        m_eMove = Move::None;
    });
}

void PetExploreBuildBtn::ShowRunningHome() {
    const float seconds = PlayDog(kRunHome, false, Move::RunningHome).Length(kRunHome);
    m_pGouAnimSeq = Delay(*this, seconds, [this] { ShowRewardWaiting(); });
}

void PetExploreBuildBtn::ShowRewardWaiting() {
    PlayDog(kBark, true, Move::None);
    PlaySound(SoundType::Pet);
    // The type outlives the run until the reward is collected; type 3 shows PetExploreBox_3.
    SetSprite(kRewardBox, fmt::format("PetExploreBox_{}", PetExploreMgr::Inst().GetPetExploreType()));
    SetShown(kRewardBubble, true); // Its clip pops it up, and then the box pulses.
    Object& box = Child(kRewardBox);
    KillTweens(box);
    // A pulse killed halfway may have left the box slightly larger or smaller.
    box.SetScale(1);
    Delay(box, Animator::Length(kRewardBubblePop), [&box] { PulseRewardBox(box); });
}

} // namespace posy
