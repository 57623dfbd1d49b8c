#include "runtime/scene/component.h"

#include "runtime/scene/stage.h"

#include <utility>

namespace posy {

void Component::Remove() {
    Stage::Inst().m_doomedComponents.emplace_back(this);
}

void Component::SyncActivity() {
    // Any hook may hide the object again, so its activity is read afresh at each step.
    const auto shouldRun = [this] { return m_object->IsActiveInTree() && !m_destroyed; };
    if (shouldRun() && !std::exchange(m_created, true))
        OnCreated();
    if (shouldRun() == m_enabled)
        return;
    m_enabled = !m_enabled;
    if (!m_enabled) {
        OnDisabled();
        return;
    }
    if (m_hasFrameHooks && !std::exchange(m_listed, true))
        Stage::Inst().m_running.emplace_back(this);
    OnEnabled();
}

void Component::NotifyDestroyed() {
    if (std::exchange(m_destroyed, true))
        return;
    SyncActivity();
    OnDestroyed();
}

} // namespace posy
