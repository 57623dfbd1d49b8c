#pragma once

#include "runtime/core/ref.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace posy {

class Clock;
class Host;
class PreferenceStore;
class Random;

/// All that the game knows of the world outside. Whoever makes the context owns these, and outlives it.
struct Environment {
    Clock& clock;
    Random& random;
    PreferenceStore& store;
    Host& host;
    std::filesystem::path assets;
    std::string locale = "en"; ///< The device's language, as "en" or "zh".
};

/// Holds every singleton of one run of the game. Destroying it leaves nothing behind.
class Context {
public:
    explicit Context(Environment environment);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context();

    static Context& Current() { return *s_current; }
    static const Environment& Env() { return s_current->m_environment; }

    /// The one `T` of this context, made on first use.
    template <class T> T& Get() {
        const std::size_t slot = kSlot<T>;
        if (!m_bySlot[slot])
            Adopt(slot, std::make_unique<T>());
        return static_cast<T&>(*m_bySlot[slot]);
    }

private:
    struct Service {
        std::size_t slot;
        std::unique_ptr<Tracked> instance;
    };

    void Adopt(std::size_t slot, std::unique_ptr<Tracked> instance);

    static inline Context* s_current = nullptr;
    static inline std::size_t s_slotCount = 0;
    template <class T> static inline const std::size_t kSlot = s_slotCount++;

    Environment m_environment;
    std::vector<Tracked*> m_bySlot;
    std::vector<Service> m_services;
};

/// Gives `T` its `T::Inst()`. Constructors and destructors of singletons call no other singleton.
template <class T> class Singleton : public Tracked {
public:
    static T& Inst() { return Context::Current().Get<T>(); }
};

} // namespace posy
