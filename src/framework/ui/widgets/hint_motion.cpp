/*
 * Swings the scale or height of hints without end. `PaoPaoShakeAnim` and `Pulse` loop tweens
 * through four legs, while `Bobbing` works out its offset at each update.
 */
#include "framework/ui/widgets/hint_motion.h"

#include "runtime/core/fields.h"

#include <cmath>
#include <numbers>

namespace posy {
namespace {

/// Advances `time` within one period, and returns the sine of its phase.
float Swing(float& time, float seconds, float period) {
    // Keeps the time below one period, so it does not grow and lose precision. With a period of 2,
    // 1.75 + 0.5 becomes 0.25, an eighth of a turn.
    time = std::fmod(time + seconds, period);
    return std::sin(time / period * 2 * std::numbers::pi_v<float>);
}

} // namespace

void PaoPaoShakeAnim::Configure(const Fields& settings) {
    settings("seconds", m_fScaleTime);
    m_vResScale = Obj().Scale();
}

void PaoPaoShakeAnim::OnCreated() {
    StartPiaoFuAnim(m_fScaleTime);
}

void PaoPaoShakeAnim::StartPiaoFuAnim(float scaleTime) {
    m_pShakeSeq.Kill();
    // A restart in mid-swing would otherwise begin from a stretched scale.
    Obj().SetScale(m_vResScale);
    m_pShakeSeq = Animate(Obj());
    for (const float factor : {1.1f, 1.f, 0.9f, 1.f})
        m_pShakeSeq.ScaleTo(m_vResScale * factor, scaleTime);
    m_pShakeSeq.Loop();
}

void Bobbing::Configure(const Fields& settings) {
    settings("height", m_fHeight)("seconds", m_fPeriod);
}

void Bobbing::OnUpdate(float seconds) {
    const float previous = std::exchange(m_fOffset, m_fHeight * Swing(m_fTime, seconds, m_fPeriod));
    // Adds only the change of the offset, so moves made by others are kept: from 3 to 5 it rises
    // by 2.
    Obj().SetPosition(Obj().Position() + Vec2{0, m_fOffset - previous});
}

Tween Pulse(Object& target) {
    Tween pulse = Animate(target);
    // These scales are absolute, so the target swings around 1 whatever its scale was before.
    for (const float scale : {1.05f, 1.f, 0.95f, 1.f})
        pulse.ScaleTo(scale, 0.5f, Ease::Linear);
    return pulse.Loop();
}

} // namespace posy
