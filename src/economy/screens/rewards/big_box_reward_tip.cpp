/*
 * Runs the gift box scene from the first glow to the cards' flight to the HUD. ShowBoxRewardAct
 * fills the cards and presents the tip; the opening may first fly in a picture of a box, then
 * shows two boxes and waits for a tap. The tap deals the cards, and the collect button that
 * follows closes the tip. Which box is tapped does not change the rewards, because the cards are
 * filled before either box appears. m_nShowItemNum links the phases: it decides how many cards are
 * dealt, which markers they land on and how many fly away.
 */
#include "economy/screens/rewards/big_box_reward_tip.h"

#include "economy/screens/obj_sprites.h"
#include "economy/screens/rewards/big_box_reward_card.h"
#include "economy/screens/rewards/play_effects.h"
#include "economy/screens/rewards/special_transform_mgr.h"
#include "framework/app/ui_mgr.h"
#include "runtime/anim/skeleton.h"
#include "runtime/anim/tween.h"
#include "runtime/ui/button.h"

#include <fmt/format.h>

namespace posy {
namespace {

constexpr int kCardCount = 4;
constexpr int kBoxes[] = {1, 2};
constexpr float kBoxScale = 2.2f;
/// The boxes come, with their sound, this long after the glow bursts.
constexpr float kBoxesAfterGlow = 0.05f;
constexpr char kMoveBox[] = "ObjBoxRewardAct/ImgBox";
constexpr char kCollect[] = "ObjRewardShow/BtnGetReward";

/// The rewards in the order of the cards' places, chosen so that their flights to the HUD do not cross. More rewards
/// than cards deal none: no order pays that many.
std::vector<RewardItemStruct> InDealingOrder(std::vector<RewardItemStruct> rewards) {
    if (rewards.size() > kCardCount)
        return {};
    std::ranges::stable_sort(rewards, {}, [targets = UIMgr::Shared<SpecialTransformMgr>()](const auto& reward) {
        return targets->GetTransformByRewardType(reward.rewardItemType, reward.rewardItemId).WorldPosition().x;
    });
    // Swaps the second and third from the right: A B C D becomes A C B D, and A B C becomes B A C.
    // One or two rewards simply stay sorted by the x of their targets.
    if (const std::size_t count = rewards.size(); count > 2)
        std::swap(rewards[count - 3], rewards[count - 2]);
    // A reward without an icon gets no card, so fewer may be dealt than were passed in. It leaves
    // only now, so the size limit and the swap above still count it.
    std::erase_if(rewards, [](const RewardItemStruct& reward) {
        return ObjSprites::GetIconSpriteByItemTypeAndItemId(reward.rewardItemId).empty();
    });
    return rewards;
}

} // namespace

void BigBoxRewardTip::Bind() {
    // Set first, because Box and OnStage look everything up below it.
    m_pStage = Child("ObjBoxRewardAct/ObjBoxRewardActContent");
    for (const int box : kBoxes)
        Box(box).Child<Button>(fmt::format("BtnBox{}", box)).clicked.Add(*this, [this, box] { OnBoxClick(box); });
    OnStage(kCollect).Get<Button>().clicked.Add(*this, [this] { Close(); });
}

void BigBoxRewardTip::SetMoveBoxSpriteAndScaleAndPos(std::string_view sprite, Vec2 scale, Vec2 worldPos) {
    SetSprite(kMoveBox, sprite);
    m_vImgBoxResScale = scale;
    // ImgBox is a child of ObjBoxRewardAct, so its position has to be in that object's space.
    m_vImgBoxResPos = Child("ObjBoxRewardAct").ToLocal(worldPos);
}

void BigBoxRewardTip::ShowBoxRewardAct(const std::vector<RewardItemStruct>& rewards, Action afterClose) {
    m_nShowItemNum = 0;
    for (const RewardItemStruct& reward : InDealingOrder(rewards))
        Card(m_nShowItemNum++).SetItemStruct(reward);
    Present(std::move(afterClose));
}

void BigBoxRewardTip::RefreshUIShow() {
    Obj().Get<Animator>().Stop();
    Obj().SetAlpha(1);
    m_pStage->SetScale(1);
    for (const char* path : {"Glow", "Box1", "Box2", "EffectBoxOpen1", "EffectBoxOpen2", kCollect})
        OnStage(path).Hide();
    // Hides all the cards, not just m_nShowItemNum of them, because an earlier showing may have
    // dealt more.
    for (int i = 0; i < kCardCount; ++i)
        Card(i).Hide();
    SetBoxCanSelect(false);
}

void BigBoxRewardTip::PlayOpenAnim(Action done) {
    // Kept until the collect button has popped up, so the opening lasts through the player's pick,
    // however long that takes.
    m_onReadyToCollect = std::move(done);
    if (m_bShouldShowMoveBox)
        PlayBoxMoveAnim();
    else
        PlayBoxShowAnim();
}

void BigBoxRewardTip::PlayBoxMoveAnim() {
    Object& picture = Child(kMoveBox);
    picture.SetPosition(m_vImgBoxResPos);
    picture.SetScale(m_vImgBoxResScale);
    picture.Show();
    Tween move = Schedule(*this).On(picture);
    move.ScaleTo(1.8f * m_vImgBoxResScale, 0.3f).ScaleTo(1.5f * m_vImgBoxResScale, 0.3f);
    // The picture swells and shrinks for 0.6 s and then drops onto the glow in 0.1 s, so the
    // boxes' own show begins after 0.7 s.
    move.MoveTo(OnStage("Glow").Position(), 0.1f).With().ScaleTo(0.5f, 0.1f).Call([this] { PlayBoxShowAnim(); });
}

void BigBoxRewardTip::PlayBoxShowAnim() {
    SetShown(kMoveBox, false);
    Object& glow = OnStage("Glow");
    glow.SetScale(0);
    glow.Show();
    glow.Get<Skeleton>().Play("guang");
    // The glow goes and the boxes unlock after 0.05 + 1 = 1.05 s. The boxes are at rest by 0.05 +
    // 0.3 = 0.35 s, so neither can be tapped on its way.
    Schedule(*this).On(glow).ScaleTo(3, 0.05f).Wait(1).Call([this] {
        OnStage("Glow").Hide();
        SetBoxCanSelect(true);
    });
    Delay(*this, kBoxesAfterGlow, [] { PlaySound(SoundType::jiasu_jiesuo); });
    for (const int number : kBoxes) {
        Object& box = Box(number);
        box.SetPosition(glow.Position() - Vec2{0, 100});
        box.SetScale(0.5f);
        // DealCards leaves the opened box at speed 1.3, which would otherwise carry over to the
        // next showing.
        box.Get<Skeleton>().SetSpeed(1);
        const Vec2 rest = OnStage(fmt::format("ObjBoxRestPos{}", number)).Position();
        Tween appear = Schedule(*this).On(box).Wait(kBoxesAfterGlow).Call([&box] {
            box.Show();
            box.Get<Skeleton>().Play("daiji", true);
        });
        appear.ScaleTo(kBoxScale, 0.2f).With().MoveTo(rest, 0.3f, Ease::InExpo);
    }
}

void BigBoxRewardTip::SetBoxCanSelect(bool can) const {
    for (const int box : kBoxes)
        Box(box).SetInputLocked(!can);
    OnStage("TextPickBox").SetActive(can);
}

void BigBoxRewardTip::OnBoxClick(int chosen) {
    // Locked before anything moves, so that a second tap cannot start another opening.
    SetBoxCanSelect(false);
    for (const int box : kBoxes)
        Box(box).SetActive(box == chosen);
    auto& box = Box(chosen).Get<Skeleton>();
    Tween opening = Schedule(*this).On(box.Obj());
    opening.MoveTo(OnStage("ObjBoxOpenPos1").Position(), 0.3f, Ease::InOutQuad).With().ScaleTo(3, 0.3f);
    opening.Call([&box] { box.Play("dianji"); }).Wait(0.8f).Call([this, &box] { DealCards(box); });
}

void BigBoxRewardTip::DealCards(Skeleton& box) {
    RestartEffect(OnStage("EffectBoxOpen1"));
    PlaySound(SoundType::SystemOpen);
    // The first card leaves at once, outside the tween. The others wait for the 0.4 s shrink and
    // then take 0.2 + 0.3 s each, so with four cards they flip at 0.6, 1.1 and 1.6 s. With no
    // cards the box still shrinks away and the button still comes, which lets the player close the
    // tip.
    if (m_nShowItemNum > 0)
        FlipCard(0);
    box.SetSpeed(1.3f);
    Tween deal = Schedule(*this).On(box.Obj()).ScaleTo(2.5f, 0.4f);
    for (int i = 1; i < m_nShowItemNum; ++i) {
        deal.Call([&box] { box.Play("kaixiang01"); }).Wait(0.2f);
        deal.Call([this, i] {
            RestartEffect(OnStage("EffectBoxOpen2"));
            FlipCard(i);
        });
        deal.Wait(0.3f);
    }
    deal.ScaleTo(0, 0.3f).Call([&box] { box.Hide(); });
    // After the last of several cards the button waits a moment; after a single card it comes at once.
    if (m_nShowItemNum > 1)
        deal.Wait(0.3f);
    deal.Call([this] { PopCollectButton(); });
}

// There is a set of markers for each total, and they count from 1: the card with index 1 of 3
// lands on ObjRewardPos3_2.
void BigBoxRewardTip::FlipCard(int index) const {
    Card(index).PlayFlipAnim(OnStage("ObjBoxOpenPos2").Position(),
                             OnStage(fmt::format("ObjRewardShow/ObjRewardPos{}_{}", m_nShowItemNum, index + 1)));
}

void BigBoxRewardTip::PopCollectButton() {
    if (m_nShowItemNum > 1)
        PlaySound(SoundType::buy);
    Object& button = OnStage(kCollect);
    button.SetScale(0);
    // Locked while it pops, so that a tap cannot close the tip in the middle of its opening.
    button.SetInputLocked(true);
    button.Show();
    Schedule(*this).On(button).ScaleTo(1.2f, 0.2f).ScaleTo(0.9f, 0.2f).ScaleTo(1, 0.2f).Call([this] {
        OnStage(kCollect).SetInputLocked(false);
        CallIfSet(m_onReadyToCollect);
    });
}

void BigBoxRewardTip::PlayCloseAnim(Action done) {
    OnStage(kCollect).Hide();
    for (int i = 0; i < m_nShowItemNum; ++i)
        Card(i).ShowRewardMoveTip();
    // Gives the icons two seconds to fly before the whole tip plays its hide clip. The close is
    // reported only after that clip.
    Delay(*this, 2, [this, done] { PlayClipThen(Obj(), "BigBoxRewardHideAnim", "AfterVideoRewardHideAnim", done); });
}

Object& BigBoxRewardTip::Box(int box) const {
    return OnStage(fmt::format("Box{}", box));
}

BigBoxRewardTipItemTemplate& BigBoxRewardTip::Card(int index) const {
    return OnStage(fmt::format("ObjRewardShow/BigBoxRewardTipItem{}", index + 1)).Get<BigBoxRewardTipItemTemplate>();
}

} // namespace posy
