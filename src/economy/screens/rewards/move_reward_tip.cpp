/*
 * Drops a reward's big icon, bursts it into small ones and flies those to a target.
 * ShowMoveRewardAct copies the request into m_act, and each stage starts the next when it ends:
 * show clip, drop, scatter, flights, arrivals. An instance holds the state of one effect and goes
 * back to the pool after its last arrival. ArrivalBounce keeps its state on the target instead,
 * where effects that overlap can meet.
 */
#include "economy/screens/rewards/move_reward_tip.h"

#include "economy/screens/rewards/play_effects.h"
#include "framework/audio/audio_manager.h"
#include "runtime/anim/tween.h"
#include "runtime/render/image.h"

namespace posy {
namespace {

constexpr char kBigCarrier[] = "ObjBigItemParent";
constexpr char kBigIcon[] = "ObjBigItemParent/BigRewardShowItem";
constexpr char kSmallCarrier[] = "ObjSmallItems";
constexpr float kSecondsBetweenFlights = 0.1f;
constexpr float kBounceSeconds = 0.2f;

float SecondsFor(float distance, float worldSpeed) {
    // The sign of the speed does not matter: 3 world units at -2 take 1.5 s. A speed of zero gives
    // no time at all instead of a division by zero.
    return worldSpeed == 0 ? 0 : distance / (std::abs(worldSpeed) * kUnitsPerWorldUnit);
}

/// Sits on what icons fly to. All effects share it, so that one does not take another's showing for the normal state.
class ArrivalBounce : public Component {
public:
    void Bounce() {
        // A second arrival during a bounce finds the object active only because the first one
        // showed it. The flag therefore stays set until a bounce runs to its end, and killing the
        // old tween also drops its pending Hide.
        m_bWasHidden = m_bWasHidden || !Obj().IsActive();
        Show();
        KillTweens(*this);
        Tween bounce = Schedule(*this).On(Obj());
        // Four steps of 0.05 s; the repeated 0.9 holds the small size for one of them.
        for (const float scale : {1.1f, 0.9f, 0.9f, 1.f})
            bounce.ScaleTo(scale, kBounceSeconds / 4);
        bounce.Call([this] {
            if (std::exchange(m_bWasHidden, false))
                Hide();
        });
    }

private:
    bool m_bWasHidden = false;
};

} // namespace

void ObjMoveRewardShowItemTemplate::PlayShowAnim(Action afterFunc) const {
    PlayClipThen(Obj(), "MoveRewardShowItemShow", "AfterPlayShowAnim", std::move(afterFunc));
}

void ObjMoveRewardShowItemTemplate::PlayShowAnim1(Action afterFunc) const {
    PlayClipThen(Obj(), "MoveRewardShowItemShow1", "AfterPlayShowAnim1", std::move(afterFunc));
}

void ObjMoveRewardShowItemTemplate::PlayStatic() const {
    Obj().Get<Animator>().Play("MoveRewardShowItemStatic");
}

void ObjMoveRewardTipItemTemplate::ShowMoveRewardAct(const MoveRewardTipActStruct& act, Action onArrival) {
    m_act = act;
    // At least one icon has to fly, since the last arrival is what returns the effect to the pool.
    // At most, there is one for each child of the carrier.
    m_act.SamllItemCount = std::clamp(act.SamllItemCount, 1, Child(kSmallCarrier).ChildCount());
    f_AfterSmallItemMoveToFunc = std::move(onArrival);
    m_pMoveToPos = act.MoveToObj ? act.MoveToObj->WorldPosition() : act.ActPos;
    Obj().SetWorldPosition(act.ActPos);
    // Comes after the move to ActPos, because the length of the flights is measured from where the
    // landing point now lies in the world.
    DeriveTimesFromSpeeds();

    Child(kSmallCarrier).SetPosition(Child("ObjDropTo2").Position());
    Child(kSmallCarrier).SetScale(act.ImgScale * act.ItemScale);
    Object& big = Child(kBigCarrier);
    big.SetPosition(Child("ObjShow").Position());
    big.SetScale(act.ImgScale * act.ShowScale);
    big.Show();
    const auto& icon = Child<ObjMoveRewardShowItemTemplate>(kBigIcon);
    icon.SetRewardSprite(act.ShowSprite);
    icon.PlayShowAnim([this] { Drop(); });
}

void ObjMoveRewardTipItemTemplate::DeriveTimesFromSpeeds() {
    const Vec2 bounce = Child("ObjDropTo1").WorldPosition();
    const Vec2 landing = Child("ObjDropTo2").WorldPosition();
    if (m_act.IsUseDropSpeed) {
        const float path = glm::distance(Child("ObjShow").WorldPosition(), bounce) + glm::distance(bounce, landing);
        m_act.DropTime = SecondsFor(path, m_act.DropSpeed);
    }
    if (m_act.IsUseMoveSpeed)
        m_act.MoveTime = SecondsFor(glm::distance(landing, m_pMoveToPos), m_act.MoveSpeed);
}

void ObjMoveRewardTipItemTemplate::Drop() {
    Object& big = Child(kBigCarrier);
    // The way to the bounce point takes 35% of the time and the way to the landing 65%, whatever
    // their lengths. The scaling below runs alongside for the same total, and it alone leads on to
    // the next stage.
    Animate(big)
        .MoveTo(Child("ObjDropTo1").Position(), 0.35f * m_act.DropTime)
        .MoveTo(Child("ObjDropTo2").Position(), 0.65f * m_act.DropTime);
    Animate(big).ScaleTo(m_act.ImgScale * m_act.DropScale, m_act.DropTime).Call([this] {
        PlayClipThen(Obj(), "BigShowItemDropDownAnim", "AfterPlayDropScaleAnim", [this] { Scatter(); });
    });
}

void ObjMoveRewardTipItemTemplate::Scatter() {
    SetShown(kBigCarrier, false);
    for (int i = 0; i < m_act.SamllItemCount; ++i) {
        Object& icon = SmallIcon(i);
        icon.Get<Image>().SetSprite(m_act.ShowSprite);
        // Starts each icon at the middle of the carrier, where the big one landed: under a parent
        // at (50, 20) that is (-50, -20). Moving to 0 then spreads the icons to their own places.
        icon.SetPosition(-icon.Parent()->Position());
        icon.SetScale(0);
        icon.Show();
        Animate(icon).MoveTo(Vec2{0}, 0.2f).With().ScaleTo(1.3f, 0.2f).ScaleTo(0.9f, 0.1f).ScaleTo(1, 0.1f);
    }
    AudioManager::Inst().PlayEffectSound(SoundType::buy, true);
    // Matches the 0.2 + 0.1 + 0.1 s that each icon takes to pop out.
    Delay(*this, 0.4f, [this] { StartFlights(); });
}

void ObjMoveRewardTipItemTemplate::StartFlights() {
    for (int i = 0; i < m_act.SamllItemCount; ++i) {
        // All flights last equally long and start 0.1 s apart, so the icons arrive in the order of
        // their indexes. OnArrival relies on this when it takes the highest index for the last.
        Animate(SmallIcon(i))
            .Wait(kSecondsBetweenFlights * static_cast<float>(i))
            .MoveWorldTo(m_pMoveToPos, m_act.MoveTime, Ease::InExpo)
            .Call([this, i] { OnArrival(i); });
    }
}

void ObjMoveRewardTipItemTemplate::OnArrival(int index) {
    SmallIcon(index).Hide();
    if (index == 0)
        AudioManager::Inst().PlayEffectSound(SoundType::item_feiru_more, true);
    if (m_act.ShakeObj)
        m_act.ShakeObj->GetOrAdd<ArrivalBounce>().Bounce();
    // The callback runs once for each icon, after its bounce if there is one: six icons call it
    // six times. The return to the pool is chained behind the last call, so the callback is still
    // there when it is needed.
    Tween after = Delay(*this, m_act.ShakeObj ? kBounceSeconds : 0, [this] { CallIfSet(f_AfterSmallItemMoveToFunc); });
    if (index + 1 == m_act.SamllItemCount)
        after.Call([this] { ReturnToPool(); });
}

Object& ObjMoveRewardTipItemTemplate::SmallIcon(int index) const {
    return Child(kSmallCarrier).ChildAt(index).Child("SmallRewardShowItem");
}

} // namespace posy
