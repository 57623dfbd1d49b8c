#pragma once

#include "runtime/scene/component.h"

#include <functional>
#include <optional>
#include <string>

namespace posy {

/// "07:05"; the minutes do not stop at 59.
std::string MinutesAndSeconds(int seconds);
/// "01:07:05"
std::string HoursMinutesAndSeconds(int seconds);

/// Keeps the text of its object at the seconds that something has left, while it is shown.
///
/// Layout: `true` for minutes and seconds, or `{ "hours": true }`.
class CountdownText : public Component {
public:
    void Configure(const Fields& settings) override;
    void OnLateUpdate() override;

    void Follow(std::function<int()> secondsLeft);

private:
    std::function<int()> m_secondsLeft;
    std::optional<int> m_shown;
    bool m_hours = false;
};

} // namespace posy
