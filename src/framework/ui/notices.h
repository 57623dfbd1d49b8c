#pragma once

#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace posy {

/// What a notice says.
struct NoticeTexts {
    std::string title;
    std::string headline;
    std::string text;
};

/// What the player must not miss. Unlike a toast it stays until it is closed.
struct Notice {
    /// Writes the texts in the language of the moment: the player may choose another while the notice waits.
    std::function<NoticeTexts()> write;
    /// It answers what the player has just done, such as a quit: it goes before those that wait, and shows at once.
    bool answersPlayer = false;
    /// Called once the player has closed it.
    std::function<void()> seen;
};

/// Holds notices until a notice form (the garden's or the island's) shows them, one at a time, in the order given. A
/// notice given while neither scene is shown waits for the next.
class Notices : public Singleton<Notices> {
public:
    void Post(Notice notice) {
        const bool answersPlayer = notice.answersPlayer;
        const auto place =
            answersPlayer ? std::ranges::find(m_waiting, false, &Notice::answersPlayer) : m_waiting.end();
        m_waiting.insert(place, std::move(notice));
        posted(answersPlayer);
    }
    std::size_t WaitingCount() const { return m_waiting.size(); }
    std::optional<Notice> Take() {
        if (m_waiting.empty())
            return std::nullopt;
        Notice next = std::move(m_waiting.front());
        m_waiting.pop_front();
        return next;
    }
    /// One that was taken and then not seen to its close, as its scene went, or one came at once over it.
    void PutBack(Notice notice) { m_waiting.push_front(std::move(notice)); }

    /// Whether the notice answers the player.
    Signal<bool> posted;

private:
    std::deque<Notice> m_waiting;
};

} // namespace posy
