#pragma once

#include "runtime/core/signal.h"
#include "runtime/scene/component.h"

#include <vector>

namespace posy {

/// A box that tells when it begins and ceases to overlap the box of another trigger. Only triggers that are enabled
/// and active in the tree count, and only one with listeners does any work.
///
/// Layout: `"trigger": true` for the object's rectangle, or `{ "size": [w, h], "offset": [x, y] }`.
class Trigger : public Component {
public:
    void Configure(const Fields& settings) override;
    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override;

    /// Enabling it while it overlaps another is a new entry.
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }

    /// Each gives the other trigger's object. There is no exit from one that was destroyed.
    Signal<Object&> entered;
    Signal<Object&> exited;

private:
    Rect WorldBox() const;
    bool Overlaps(const Trigger& other) const;

    Vec2 m_size{0};
    Vec2 m_offset{0};
    bool m_enabled = true;
    std::vector<Ref<Trigger>> m_overlapping;
};

} // namespace posy
