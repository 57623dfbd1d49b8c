/*
 * Shows toasts one after another from a pool. A request, from the Toasts signal or a direct call,
 * goes through Queue, which takes a tip, places it, hides it and appends it to m_pMoveUpTipArr;
 * its content is filled in right after. OnUpdate later plays the front tip's clip, and an event in
 * that clip sends the tip back to the pool.
 */
#include "framework/ui/widgets/move_up_tips.h"

#include "framework/app/ui_mgr.h"
#include "framework/ui/toast.h"
#include "runtime/anim/animator.h"
#include "runtime/render/text.h"

namespace posy {
namespace {

constexpr float kSecondsBetweenTips = 0.5f;
constexpr Vec2 kPlatePadding{96, 56};

} // namespace

void MoveUpTip::Bind() {
    Child<Animator>("").OnEvent(*this, "AfterMoveUpAnim", [this] { ReturnToPool(); });
}

void MoveUpTip::ShowMoveUpAnim() const {
    Show();
    Child<Animator>("").Play(m_sClip);
}

void ObjTextMoveUpTipTemplate::SetContentText(const std::string& text, std::optional<Color> color) {
    Text& label = Child<Text>("TextMoveUpTip");
    // Tips are reused, so the label's own colour is saved at the first use only. A toast without a
    // colour then gets that one back, not the colour of the tip's previous toast.
    m_ownColor = m_ownColor.value_or(label.GetColor());
    label.SetColor(color.value_or(*m_ownColor));
    label.Set(text);
    Child("ImgPlate").SetSize(label.Measure() + kPlatePadding);
}

void ImgMoveUpTipTemplate::SetContentSpriteAndNum(std::string_view sprite, int number) const {
    SetSprite("ImgItemIcon", sprite);
    SetText("TextNum", "x " + std::to_string(number));
}

void ObjMoveUpTips::Bind() {
    UIMgr::Share(*this);
    Toasts::Inst().requested.Add(*this, [this](const std::string& text) { ShowTextMoveUpTip(text); });
}

template <class Tip> Tip& ObjMoveUpTips::Queue(std::optional<Vec2> start) {
    Tip& tip = TakePooled<Tip>(Child("ObjTipContent"));
    if (start)
        tip.Obj().SetWorldPosition(*start);
    // Stays hidden while it waits in the queue; ShowMoveUpAnim shows it.
    tip.Hide();
    m_pMoveUpTipArr.emplace_back(tip);
    return tip;
}

void ObjMoveUpTips::ShowTextMoveUpTip(const std::string& text, std::optional<Vec2> start, std::optional<Color> color) {
    Queue<ObjTextMoveUpTipTemplate>(start).SetContentText(text, color);
}

void ObjMoveUpTips::ShowImgMoveUpTip(std::string_view sprite, int number, std::optional<Vec2> start) {
    Queue<ImgMoveUpTipTemplate>(start).SetContentSpriteAndNum(sprite, number);
}

void ObjMoveUpTips::OnUpdate(float seconds) {
    // The time runs down even with an empty queue, so a toast that comes after a quiet spell
    // starts at the next update.
    if (m_fTimeToNextTip > 0) {
        m_fTimeToNextTip -= seconds;
    } else if (!m_pMoveUpTipArr.empty()) {
        m_pMoveUpTipArr.front()->ShowMoveUpAnim();
        m_pMoveUpTipArr.pop_front();
        m_fTimeToNextTip = kSecondsBetweenTips;
    }
}

} // namespace posy
