#pragma once

#include "framework/timers/base_timer_item.h"
#include "runtime/scene/component.h"

#include <memory>
#include <optional>
#include <vector>

namespace posy {

/// The timer engine. It owns every timer, ticks the running ones once a second, raises the new-day event, and
/// writes the save store when the game pauses or quits, and during play.
class StaticTimerParent : public Component {
public:
    /// Arms the midnight countdown and creates the game's timers.
    void InitDate();

    /// Adds a timer. The caller hands it to its manager and calls its `InitData`, in the order that suits them.
    template <class T> T& AddTimer() { return static_cast<T&>(*m_lTimerItems.emplace_back(std::make_unique<T>())); }
    BaseTimerItem* FindTimerItem(TimerItemType type, int itemId) const;
    int GetTimerCount() const { return static_cast<int>(m_lTimerItems.size()); }

    void OnFixedStep() override;

private:
    /// Returns whether a new day began.
    bool OnTimeUpdate(double passTime);
    void OnPause();
    void OnResume();

    std::vector<std::unique_ptr<BaseTimerItem>> m_lTimerItems;
    int m_nStepCount = 0;
    std::optional<double> m_fPrePauseTime;
    double m_nNewDayCount = 0;
};

} // namespace posy
