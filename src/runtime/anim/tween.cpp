/*
 * Plays timed sequences of steps on scene objects. The methods of Tween describe a step and append
 * it to a Sequence, which gives it a place on its time line; Tweens owns the sequences, advances
 * them by frame time and drops those that are done. A Tween only refers to its sequence. With and
 * On act on steps appended after them, so their place in a chain matters. Delay and EveryFrame are
 * built from the same waits and calls.
 */
#include "runtime/anim/tween.h"

#include "runtime/scene/graphic.h"

#include <algorithm>
#include <cmath>

namespace posy {

struct TweenStep {
    enum class Kind { Position, X, Y, World, Scale, Rotation, Alpha, Color, Progress, Wait };

    Kind kind = Kind::Wait;
    double seconds = 0;
    Ease ease = Ease::Linear;
    Vec2 to{0};
    Color toColor{};
    std::shared_ptr<const std::function<void(float)>> apply{}; // Shared, so that a call can hold it for free.

    Ref<Object> target{};
    double start = 0;
    Vec2 from{0};
    Color fromColor{};
    bool begun = false;
    bool ended = false;

    void ReadStart();
    void Write(float t) const;
};

using Kind = TweenStep::Kind;

void TweenStep::ReadStart() {
    if (!target)
        return;
    switch (kind) {
    case Kind::World: from = target->WorldPosition(); break;
    case Kind::Scale: from = target->Scale(); break;
    case Kind::Rotation: from.x = target->Rotation(); break;
    case Kind::Alpha: from.x = target->Alpha(); break;
    case Kind::Color: fromColor = target->Get<Graphic>().GetColor(); break;
    // X and Y also take the whole position; Write uses only the component that they move.
    default: from = target->Position(); break;
    }
}

void TweenStep::Write(float t) const {
    // The copy keeps the function alive while it runs, even if it appends to its own sequence and
    // the steps move to new storage.
    if (const auto held = apply) {
        (*held)(t);
        return;
    }
    // Without a target the step still takes its time, but changes nothing.
    if (!target)
        return;
    const Vec2 value = glm::mix(from, to, t);
    switch (kind) {
    case Kind::Position: target->SetPosition(value); break;
    // The other component is read afresh, so an X and a Y step can run side by side on one object.
    case Kind::X: target->SetPosition({value.x, target->Position().y}); break;
    case Kind::Y: target->SetPosition({target->Position().x, value.y}); break;
    case Kind::World: target->SetWorldPosition(value); break;
    case Kind::Scale: target->SetScale(value); break;
    case Kind::Rotation: target->SetRotation(value.x); break;
    case Kind::Alpha: target->SetAlpha(value.x); break;
    case Kind::Color: target->Get<Graphic>().SetColor(Mix(fromColor, toColor, t)); break;
    default: break;
    }
}

class Sequence : public Tracked {
public:
    bool IsRunning() const { return !killed && owner.IsAlive(); }

    void Append(TweenStep step) {
        step.target = target;
        // A joined step shares the start of the one before it; others start at the end of all so
        // far. MoveTo for 0.2, With, FadeTo for 0.5 and Wait for 0.5 start at 0, 0 and 0.5, and
        // the length becomes 1. With before the first step has no effect.
        step.start = std::exchange(joinNext, false) && !m_steps.empty() ? m_steps.back().start : m_length;
        m_length = std::max(m_length, step.start + step.seconds);
        m_steps.push_back(std::move(step));
    }

    void Advance(double seconds) {
        m_time += seconds;
        while (Play() && loops) {
            // Steps begin anew in each round and read their start values again, so a looping
            // MoveTo sets out from wherever its target then stands.
            for (TweenStep& step : m_steps)
                step.begun = step.ended = false;
            // What runs past the end counts for the next round: with a length of 1, a time of 2.5
            // plays two full rounds and stops at 0.5 in the third. The clamp is there because
            // HasReached accepts a time slightly short of the end.
            m_time = std::max(0.0, m_time - m_length);
            // Without this a sequence of no length would loop for ever within one frame. As it is,
            // it plays once per Advance, which EveryFrame relies on.
            if (m_length == 0 || m_time == 0)
                return;
        }
        // The length is read after the callbacks, so steps that the last one appends keep the
        // sequence going. An empty sequence ends at its first advance.
        killed |= !loops && HasReached(m_length);
    }

    Handle owner;
    Ref<Object> target;
    bool joinNext = false;
    bool loops = false;
    bool killed = false;

private:
    // Lengths are given as floats, and 0.1f is a little more than six frames.
    bool HasReached(double time) const { return m_time >= time - 1e-5; }

    /// Brings every step up to the present. Returns whether the sequence came to its end.
    bool Play() {
        // Both conditions are checked anew for each step, since a callback may append steps, kill
        // the sequence or destroy its owner.
        for (std::size_t i = 0; i < m_steps.size() && IsRunning(); ++i) {
            TweenStep& step = m_steps[i];
            if (step.ended || !HasReached(step.start))
                continue;
            if (!std::exchange(step.begun, true))
                step.ReadStart();
            // Set before Write, because a callback that appends can move the steps and leave
            // `step` dangling.
            step.ended = HasReached(step.start + step.seconds);
            // The last write is exactly 1, whatever the ease and however long the frame. A step of
            // no length is ended as soon as it begins, so the division never sees 0 seconds.
            step.Write(step.ended ? 1 : Eased(step.ease, static_cast<float>((m_time - step.start) / step.seconds)));
        }
        return IsRunning() && HasReached(m_length);
    }

    std::vector<TweenStep> m_steps;
    double m_length = 0;
    double m_time = 0;
};

Tween::Tween(Sequence& sequence) : m_sequence(sequence) {}

Tween& Tween::Append(TweenStep step) {
    step.seconds = std::max(0.0, step.seconds);
    m_sequence->Append(std::move(step));
    return *this;
}

Tween& Tween::MoveTo(Vec2 position, float seconds, Ease ease) {
    return Append({Kind::Position, seconds, ease, position});
}

Tween& Tween::MoveXTo(float x, float seconds, Ease ease) {
    // Both components become x, and Write uses only the first.
    return Append({Kind::X, seconds, ease, Vec2{x}});
}

Tween& Tween::MoveYTo(float y, float seconds, Ease ease) {
    return Append({Kind::Y, seconds, ease, Vec2{y}});
}

Tween& Tween::MoveWorldTo(Vec2 position, float seconds, Ease ease) {
    return Append({Kind::World, seconds, ease, position});
}

Tween& Tween::ScaleTo(Vec2 scale, float seconds, Ease ease) {
    return Append({Kind::Scale, seconds, ease, scale});
}

Tween& Tween::ScaleTo(float scale, float seconds, Ease ease) {
    return ScaleTo(Vec2{scale}, seconds, ease);
}

Tween& Tween::RotateTo(float degrees, float seconds, Ease ease) {
    return Append({Kind::Rotation, seconds, ease, Vec2{degrees}});
}

Tween& Tween::FadeTo(float alpha, float seconds, Ease ease) {
    return Append({Kind::Alpha, seconds, ease, Vec2{alpha}});
}

Tween& Tween::ColorTo(Color color, float seconds, Ease ease) {
    return Append({Kind::Color, seconds, ease, Vec2{0}, color});
}

Tween& Tween::Progress(float seconds, std::function<void(float)> apply, Ease ease) {
    auto shared = std::make_shared<const std::function<void(float)>>(std::move(apply));
    return Append({.kind = Kind::Progress, .seconds = seconds, .ease = ease, .apply = std::move(shared)});
}

Tween& Tween::Wait(float seconds) {
    return Append({Kind::Wait, seconds});
}

Tween& Tween::Call(Action action) {
    // A step of no length is written just once, with 1, so the action runs once per round.
    return Progress(0, [action = std::move(action)](float) {
        if (action)
            action();
    });
}

Tween& Tween::With() {
    m_sequence->joinNext = true;
    return *this;
}

Tween& Tween::On(Object& target) {
    m_sequence->target = target;
    return *this;
}

Tween& Tween::Loop() {
    m_sequence->loops = true;
    return *this;
}

void Tween::Kill() const {
    if (m_sequence)
        m_sequence->killed = true;
}

bool Tween::IsRunning() const {
    return m_sequence && m_sequence->IsRunning();
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

Tween Tweens::Start(const Tracked& owner, Object* target) {
    // Each sequence has its own allocation, so a callback that starts another does not move the
    // one that is running.
    Sequence& sequence = *m_sequences.emplace_back(std::make_unique<Sequence>());
    sequence.owner = owner.GetHandle();
    sequence.target = target;
    return Tween(sequence);
}

// Only marks the sequences. A callback may call this while Advance walks the list, so erasing is
// left to the end of Advance.
void Tweens::KillAllOf(const Tracked& owner) {
    for (const auto& sequence : m_sequences)
        sequence->killed |= sequence->owner == owner.GetHandle();
}

void Tweens::Advance(double seconds) {
    // Sequences that a callback starts wait for the next frame.
    for (std::size_t i = 0, count = m_sequences.size(); i < count; ++i)
        m_sequences[i]->Advance(seconds);
    std::erase_if(m_sequences, [](const auto& sequence) { return !sequence->IsRunning(); });
}

Tween Animate(Object& target) {
    return Tweens::Inst().Start(target, &target);
}

Tween Schedule(const Tracked& owner) {
    return Tweens::Inst().Start(owner, nullptr);
}

Tween Delay(const Tracked& owner, float seconds, Action action) {
    return Schedule(owner).Wait(seconds).Call(std::move(action));
}

Tween EveryFrame(const Tracked& owner, std::function<bool()> step) {
    Tween routine = Schedule(owner);
    // The routine holds a handle to its own sequence in order to kill it. A handle does not own,
    // so this makes no cycle.
    routine.Call([routine, step = std::move(step)] {
        if (!step())
            routine.Kill();
    });
    return routine.Loop();
}

void KillTweens(const Tracked& owner) {
    Tweens::Inst().KillAllOf(owner);
}

} // namespace posy
