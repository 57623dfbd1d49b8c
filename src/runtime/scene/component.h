#pragma once

#include "runtime/scene/object.h"

#include <concepts>

namespace posy {

class Fields;

/// A behaviour on an object. The hooks are listed in the order of a component's life.
class Component : public Tracked {
public:
    /// Takes the settings from a layout. The whole template exists by then, but is not yet in the scene.
    virtual void Configure(const Fields& /*settings*/) {}
    /// When the object is first active in the tree. Parents come before their children.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update. In a new scene every `OnCreated` has run by then.
    virtual void OnStarted() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate(float /*seconds*/) {}
    /// After all updates and tweens of the frame.
    virtual void OnLateUpdate() {}
    /// Also when an ancestor is hidden, and before destruction.
    virtual void OnDisabled() {}
    /// Also if it never was active.
    virtual void OnDestroyed() {}

    Object& Obj() const { return *m_object; }
    void SetActive(bool active) const { m_object->SetActive(active); }
    void Show() const { m_object->Show(); }
    void Hide() const { m_object->Hide(); }
    /// Takes the component off its object at the end of the frame.
    void Remove();

private:
    friend class Object;
    friend class Stage;

    void SyncActivity();
    void NotifyDestroyed();

    Object* m_object = nullptr;
    bool m_hasFrameHooks = false;
    bool m_created = false;
    bool m_enabled = false;
    bool m_started = false;
    bool m_listed = false; ///< In the stage's list of running components.
    bool m_destroyed = false;
};

/// True for the many components that override none of the hooks of the frame loop, which then never visits them.
template <class T>
concept WithoutFrameHooks = requires {
    { &T::OnStarted } -> std::same_as<void (Component::*)()>;
    { &T::OnFixedStep } -> std::same_as<void (Component::*)()>;
    { &T::OnUpdate } -> std::same_as<void (Component::*)(float)>;
    { &T::OnLateUpdate } -> std::same_as<void (Component::*)()>;
};

template <class T, class... Args> T& Object::Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    static_cast<Component&>(component).m_hasFrameHooks = !WithoutFrameHooks<T>;
    Attach(std::move(owned));
    return component;
}

} // namespace posy
