#pragma once

#include "runtime/anim/tween.h"
#include "runtime/scene/component.h"

namespace posy {

/// Pulses a bubble or a red dot about the scale that it was made with: out by a tenth, back, in by a tenth, back, and
/// over again for as long as it lives.
///
/// Layout: `true`, or `{ "seconds": of each of the four moves }`.
class PaoPaoShakeAnim : public Component {
public:
    void Configure(const Fields& settings) override;
    void OnCreated() override;

    /// Starts the pulse over from the scale that it was made with, at this pace.
    void StartPiaoFuAnim(float scaleTime);

private:
    Vec2 m_vResScale{1};
    float m_fScaleTime = 0.4f;
    Tween m_pShakeSeq;
};

/// Floats its object gently up and down. Layout: `true`, or `{ "height": 8, "seconds": of one rise and fall }`.
class Bobbing : public Component {
public:
    void Configure(const Fields& settings) override;
    void OnUpdate(float seconds) override;

private:
    float m_fHeight = 8;
    float m_fPeriod = 1.8f;
    float m_fTime = 0;
    float m_fOffset = 0;
};

/// A slow, endless pulse about scale 1, for something whose scale is also tweened in other ways.
Tween Pulse(Object& target);

} // namespace posy
