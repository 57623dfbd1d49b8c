#pragma once

#include "runtime/anim/ease.h"
#include "runtime/core/context.h"
#include "runtime/core/geometry.h"
#include "runtime/core/signal.h"

#include <memory>
#include <vector>

namespace posy {

class Object;
class Sequence;
struct TweenStep;

/// A handle to a running sequence of steps, and the way to append to it:
///
///     Animate(logo).MoveTo({0, 450}, 0.2f).With().FadeTo(1, 0.2f).Wait(0.5f).Call([this] { ShowButton(); });
///
/// A sequence starts at the next update, also on an inactive object, and dies with its owner. Each step reads its
/// start value when it begins. Dropping the handle does not stop it.
class Tween {
public:
    Tween() = default;

    Tween& MoveTo(Vec2 position, float seconds, Ease ease = Ease::OutQuad);
    Tween& MoveXTo(float x, float seconds, Ease ease = Ease::OutQuad);
    Tween& MoveYTo(float y, float seconds, Ease ease = Ease::OutQuad);
    Tween& MoveWorldTo(Vec2 position, float seconds, Ease ease = Ease::OutQuad);
    Tween& ScaleTo(Vec2 scale, float seconds, Ease ease = Ease::OutQuad);
    Tween& ScaleTo(float scale, float seconds, Ease ease = Ease::OutQuad);
    Tween& RotateTo(float degrees, float seconds, Ease ease = Ease::OutQuad);
    /// Fades the object and all below it.
    Tween& FadeTo(float alpha, float seconds, Ease ease = Ease::OutQuad);
    /// Tints the object's own graphic.
    Tween& ColorTo(Color color, float seconds, Ease ease = Ease::OutQuad);
    /// Calls `apply` each frame with the eased progress, from 0 to 1.
    Tween& Progress(float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear);
    Tween& Wait(float seconds);
    Tween& Call(Action action);

    /// The next step starts together with the one before it, not after it.
    Tween& With();
    /// The following steps move `target`.
    Tween& On(Object& target);
    /// Starts over at the end, for ever.
    Tween& Loop();

    /// Stops where it is and calls nothing. Safe on an ended or empty handle, and from the tween's own callback.
    void Kill() const;
    bool IsRunning() const;

private:
    friend class Tweens;
    explicit Tween(Sequence& sequence);
    Tween& Append(TweenStep step);

    Ref<Sequence> m_sequence;
};

/// Runs all the tweens, oldest first, so that the newest tween of a property writes last.
class Tweens : public Singleton<Tweens> {
public:
    Tweens();
    ~Tweens() override;

    Tween Start(const Tracked& owner, Object* target);
    void KillAllOf(const Tracked& owner);
    void Advance(double seconds);

private:
    std::vector<std::unique_ptr<Sequence>> m_sequences;
};

/// A new sequence that moves `target` and is owned by it.
Tween Animate(Object& target);
/// A new sequence of waits and calls. `On` gives it something to move.
Tween Schedule(const Tracked& owner);
/// Calls `action` after `seconds` of frame time, unless `owner` is gone by then.
Tween Delay(const Tracked& owner, float seconds, Action action);
/// A routine: calls `step` once a frame, from the next update on, until it answers false.
Tween EveryFrame(const Tracked& owner, std::function<bool()> step);
/// Kills every sequence, delayed call and routine that `owner` owns.
void KillTweens(const Tracked& owner);

} // namespace posy
