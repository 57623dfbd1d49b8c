#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <deque>
#include <optional>
#include <string>

namespace posy {

/// What the player must not miss. Unlike a toast it stays until it is closed.
struct Notice {
    std::string title;
    std::string headline;
    std::string text;
};

/// Holds notices until a notice form (the garden's or the island's) shows them, one at a time, in the order given. A
/// notice given while neither scene is shown waits for the next.
class Notices : public Singleton<Notices> {
public:
    void Post(Notice notice) {
        m_waiting.push_back(std::move(notice));
        posted();
    }
    std::size_t WaitingCount() const { return m_waiting.size(); }
    std::optional<Notice> Take() {
        if (m_waiting.empty())
            return std::nullopt;
        Notice next = std::move(m_waiting.front());
        m_waiting.pop_front();
        return next;
    }

    Signal<> posted;

private:
    std::deque<Notice> m_waiting;
};

} // namespace posy
