/*
 * Keeps the ready tips in numbered slots and animates them as they enter, shift and leave. A tip's
 * `changed` signal makes the parent call `Refresh`, whose answer chooses between `AddShowTrans`
 * and `RemoveShowTrans`. The index of a tip in `m_pShowTipArr` is its slot, so the list has to be
 * right whenever the others are moved. Scale and movement run in separate tweens.
 */
#include "hud/menus/menu_br_tip.h"

#include "framework/ui/widgets/hint_motion.h"

namespace posy {
namespace {

constexpr float kShiftSeconds = 0.1f;

} // namespace

bool MenuBRTip::Refresh() {
    const bool shouldShow = RefreshBtnShow();
    if (shouldShow)
        ShowNormalAnim();
    return shouldShow;
}

Tween& MenuBRTip::NewScaleAnim() {
    m_pShowAndHideSeq.Kill();
    // `Refresh` may just have started the pulse. With the flag still set, `ShowNormalAnim` would
    // take the running pop-in for a pulse and return early.
    m_bIsDoNormalAnim = false;
    return m_pShowAndHideSeq = Animate(Obj());
}

void MenuBRTip::ShowAddAnim(Vec2 showPos, float delayTime) {
    m_pMoveSeq.Kill();
    Obj().SetPosition(showPos);
    Obj().SetScale(0);
    Show();
    NewScaleAnim().Wait(delayTime).ScaleTo(1.1f, 0.2f).ScaleTo(0.9f, 0.1f).ScaleTo(1, 0.1f).Call([this] {
        ShowNormalAnim();
    });
}

void MenuBRTip::ShowNormalAnim() {
    // The flag alone is not enough: `MoveToPos` and `Remove` kill the pulse and leave it set.
    if (m_bIsDoNormalAnim && m_pShowAndHideSeq.IsRunning())
        return;
    m_pShowAndHideSeq.Kill();
    Obj().SetScale(1);
    Show();
    m_pShowAndHideSeq = Pulse(Obj());
    m_bIsDoNormalAnim = true;
}

void MenuBRTip::Remove() {
    m_pShowAndHideSeq.Kill();
    m_pMoveSeq.Kill();
    Hide();
}

void MenuBRTip::MoveToPos(Vec2 pos, float moveTime) {
    // A tip that moves on stops what it was doing, pulsing included, and rests at its full size.
    m_pShowAndHideSeq.Kill();
    m_pMoveSeq.Kill();
    Obj().SetScale(1);
    m_pMoveSeq = Animate(Obj()).MoveTo(pos, moveTime);
}

void MenuBRTipsParent::Bind() {
    for (Object* child : Obj().Children()) {
        if (auto* tip = child->TryGet<MenuBRTip>()) {
            m_pAllTips.emplace_back(tip);
            tip->Hide();
        }
    }
}

void MenuBRTipsParent::OnStarted() {
    for (const Ref<MenuBRTip>& tip : m_pAllTips) {
        tip->changed.Add(*this, [this, tip] { tip->Refresh() ? AddShowTrans(*tip) : RemoveShowTrans(*tip); });
        if (tip->Refresh()) {
            // The size before the push is the index the tip will get, so the first one goes to
            // slot 0.
            tip->Obj().SetPosition(SlotPosition(m_pShowTipArr.size()));
            m_pShowTipArr.push_back(tip);
        }
    }
}

void MenuBRTipsParent::AddShowTrans(MenuBRTip& tip) {
    if (std::ranges::count(m_pShowTipArr, Ref<MenuBRTip>(tip)) > 0)
        return;
    // The shown tips move on before the new one joins the list, or it would be moved as well.
    // Those at 0 and 1 go to slots 1 and 2, which frees slot 0.
    MoveTipsToSlots(1);
    tip.ShowAddAnim(SlotPosition(0), m_pShowTipArr.empty() ? 0 : kShiftSeconds);
    m_pShowTipArr.emplace(m_pShowTipArr.begin(), tip);
}

// A tip that was not shown is still hidden, and the others are placed again.
void MenuBRTipsParent::RemoveShowTrans(MenuBRTip& tip) {
    std::erase(m_pShowTipArr, Ref<MenuBRTip>(tip));
    tip.Remove();
    MoveTipsToSlots(0);
}

void MenuBRTipsParent::MoveTipsToSlots(std::size_t firstSlot) const {
    for (std::size_t i = 0; i < m_pShowTipArr.size(); ++i)
        m_pShowTipArr[i]->MoveToPos(SlotPosition(firstSlot + i), kShiftSeconds);
}

Vec2 MenuBRTipsParent::SlotPosition(std::size_t slot) const {
    // Slots count from 0 and the objects from 1: slot 0 is `ObjTipPos1`.
    return Child("ObjTipPos" + std::to_string(slot + 1)).Position();
}

} // namespace posy
