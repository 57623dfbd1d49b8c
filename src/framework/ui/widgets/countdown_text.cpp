/*
 * Polls a function for the seconds left and rewrites the text only when the number changes.
 */
#include "framework/ui/widgets/countdown_text.h"

#include "runtime/core/fields.h"
#include "runtime/render/text.h"

#include <fmt/core.h>

namespace posy {

// 3725 gives "62:05".
std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// 3725 gives 1 hour and a rest of 125 seconds, so "01:02:05".
std::string HoursMinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{}", seconds / 3600, MinutesAndSeconds(seconds % 3600));
}

void CountdownText::Configure(const Fields& settings) {
    settings("hours", m_hours);
}

void CountdownText::Follow(std::function<int()> secondsLeft) {
    m_secondsLeft = std::move(secondsLeft);
    // An empty value equals no number, so the new source is written at once even if it has the
    // same seconds left.
    m_shown.reset();
    OnLateUpdate();
}

void CountdownText::OnLateUpdate() {
    if (!m_secondsLeft)
        return;
    const int seconds = std::max(m_secondsLeft(), 0);
    if (std::exchange(m_shown, seconds) != seconds)
        Obj().Get<Text>().Set(m_hours ? HoursMinutesAndSeconds(seconds) : MinutesAndSeconds(seconds));
}

} // namespace posy
