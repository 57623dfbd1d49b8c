#pragma once

#include "runtime/core/ref.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace posy {

using Action = std::function<void()>;

/// Wraps a function so that it does nothing once `owner` is gone. Use it for a callback given to a longer life.
template <class Function> auto WhileAlive(const Tracked& owner, Function function) {
    return [handle = owner.GetHandle(), function = std::move(function)](auto&&... args) {
        if (handle.IsAlive())
            function(std::forward<decltype(args)>(args)...);
    };
}

/// Calls a stored callback, if set, through a copy: it may replace or clear itself.
template <class... Params, class... Args> void CallIfSet(std::function<void(Params...)> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// A list of listeners, each of which dies with its owner. Listeners may be added and removed during a call.
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Add(const Tracked& owner, Listener listener) {
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
        m_entries.push_back({++m_lastId, owner.GetHandle(), std::move(listener)});
    }

    /// Removes every listener of `owner`.
    void Remove(const Tracked& owner) {
        std::erase_if(m_entries, [&](const Entry& entry) { return entry.owner == owner.GetHandle(); });
    }

    bool HasListeners() const { return !m_entries.empty(); }

    /// Calls, in order, the listeners that were there when the call began and still are.
    void operator()(Args... args) const {
        const int lastId = m_lastId;
        for (int id = 0;;) {
            const auto next = std::ranges::upper_bound(m_entries, id, {}, &Entry::id);
            if (next == m_entries.end() || next->id > lastId)
                return;
            id = next->id;
            if (next->owner.IsAlive())
                CallIfSet(next->listener, args...);
        }
    }

private:
    struct Entry {
        int id;
        Handle owner;
        Listener listener;
    };
    std::vector<Entry> m_entries;
    int m_lastId = 0;
};

} // namespace posy
