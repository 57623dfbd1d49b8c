/*
 * Detects overlaps by comparing world boxes. Triggers put themselves in a shared list when
 * enabled, and one with listeners tests itself against that list in each late update.
 * m_overlapping holds the triggers already found inside, so the signals mark changes only, with
 * exits raised before entries.
 */
#include "runtime/ui/trigger.h"

#include "runtime/core/context.h"
#include "runtime/core/fields.h"

#include <algorithm>

namespace posy {
namespace {

struct ActiveTriggers : Singleton<ActiveTriggers> {
    std::vector<Ref<Trigger>> all;
};

} // namespace

void Trigger::Configure(const Fields& settings) {
    settings("size", m_size)("offset", m_offset);
}

void Trigger::OnEnabled() {
    ActiveTriggers::Inst().all.emplace_back(this);
}

void Trigger::OnDisabled() {
    std::erase(ActiveTriggers::Inst().all, Ref<Trigger>(this));
    m_overlapping.clear();
}

void Trigger::OnLateUpdate() {
    if (!entered.HasListeners() && !exited.HasListeners())
        return;
    // Listeners may show, hide and disable triggers, so both lists are walked over copies.
    for (const Ref<Trigger>& other : std::vector(m_overlapping)) {
        // The erase must remove something before exited fires, because an earlier listener may
        // have disabled this trigger and so emptied the list.
        if ((!other || !Overlaps(*other)) && std::erase(m_overlapping, other) > 0 && other)
            exited(other->Obj());
    }
    for (const Ref<Trigger>& other : std::vector(ActiveTriggers::Inst().all)) {
        if (other.Get() != this && Overlaps(*other) && std::ranges::count(m_overlapping, other) == 0) {
            m_overlapping.push_back(other);
            entered(other->Obj());
        }
    }
}

Rect Trigger::WorldBox() const {
    return m_size == Vec2{0} ? Obj().WorldRect() : Obj().WorldTransform() * Rect::Around(m_offset, m_size);
}

bool Trigger::Overlaps(const Trigger& other) const {
    // SetEnabled leaves a trigger in the shared list, so this test is what makes it stop counting.
    const auto counts = [](const Trigger& trigger) { return trigger.m_enabled && trigger.Obj().IsActiveInTree(); };
    return counts(*this) && counts(other) && WorldBox().Overlaps(other.WorldBox());
}

} // namespace posy
