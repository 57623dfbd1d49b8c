#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace posy {

/// Names one life of one `Tracked`. Slots are reused; the generation tells their tenants apart.
class Handle {
public:
    bool IsAlive() const { return m_slot != 0 && s_generations[m_slot] == m_generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;
    static Handle Acquire();
    void Release();

    // Process-wide rather than in the context, so that a handle safely outlives its context.
    static std::vector<std::uint32_t> s_generations;
    static std::vector<std::uint32_t> s_freeSlots;

    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

/// Something that a `Ref` can point at, and that can own tweens, delayed calls and listeners.
class Tracked {
public:
    Tracked() : m_handle(Handle::Acquire()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { m_handle.Release(); }

    Handle GetHandle() const { return m_handle; }

private:
    Handle m_handle;
};

[[noreturn]] void ThrowNullRef();

/// A weak pointer that reads as null once its target is destroyed. `T` may be a plain interface of a `Tracked`.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked> Ref(U* target)
        : m_target(target), m_handle(target ? target->GetHandle() : Handle{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other)
        : m_target(other.Get()),
    m_handle(other.GetHandle()) {}

    T* Get() const { return m_handle.IsAlive() ? m_target : nullptr; }
    Handle GetHandle() const { return m_handle; }
    explicit operator bool() const { return m_handle.IsAlive(); }

    T* operator->() const {
        if (!m_handle.IsAlive())
            ThrowNullRef();
        return m_target;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* m_target = nullptr;
    Handle m_handle;
};

} // namespace posy
