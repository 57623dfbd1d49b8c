/*
 * Turns fixed steps into one-second ticks for the running timers and counts down to the next new
 * day. A pause notes the real time, and the resume after it feeds the whole absence through the
 * same tick as one large step.
 */
#include "framework/timers/static_timer_parent.h"

#include "framework/app/game_hooks.h"
#include "framework/data/day_stamp.h"
#include "framework/data/save_data_mgr.h"
#include "framework/timers/timer_mgr.h"
#include "runtime/core/clock.h"
#include "runtime/scene/stage.h"

namespace posy {

void StaticTimerParent::InitDate() {
    Stage& stage = Stage::Inst();
    stage.paused.Add(*this, [this] { OnPause(); });
    stage.resumed.Add(*this, [this] { OnResume(); });
    stage.quitting.Add(*this, [] { SaveDataMgr::Inst().SaveDataOnQuit(); });

    const DateTime now = DateTime::Now();
    m_nNewDayCount = now.NextMidnight().SecondsSince(now);
    CallIfSet(GameHooks::Inst().createTimers, *this);
}

BaseTimerItem* StaticTimerParent::FindTimerItem(TimerItemType type, int itemId) const {
    for (const auto& timer : m_lTimerItems) {
        if (timer->GetTimerType() == type && timer->GetTimerId() == itemId)
            return timer.get();
    }
    return nullptr;
}

void StaticTimerParent::OnFixedStep() {
    if (++m_nStepCount < kFixedStepsPerSecond)
        return;
    m_nStepCount = 0;
    OnTimeUpdate(1);
    SaveDataMgr::Inst().OnPlayedSecond();
}

bool StaticTimerParent::OnTimeUpdate(double passTime) {
    // An index stays good if a timer's update adds another timer and the vector moves its storage,
    // where an iterator would not.
    for (std::size_t i = 0; i < m_lTimerItems.size(); ++i) {
        if (m_lTimerItems[i]->IsTimerUpdateRun())
            m_lTimerItems[i]->OnTimeUpdate(static_cast<float>(passTime));
    }
    m_nNewDayCount -= passTime;
    if (m_nNewDayCount > 0)
        return false;
    // However long the step, the hook is called once: an absence of three days raises one new day,
    // not three.
    CallIfSet(GameHooks::Inst().onNewDay);
    m_nNewDayCount = kSecondsPerDay + 1;
    return true;
}

void StaticTimerParent::OnPause() {
    m_fPrePauseTime = Context::Env().clock.RealSeconds();
    SaveDataMgr::Inst().SaveDataToDisk();
}

void StaticTimerParent::OnResume() {
    // Without a noted pause there is no span to measure. The reset below keeps one pause from
    // being counted twice.
    if (!m_fPrePauseTime)
        return;
    const double pauseTime = Context::Env().clock.RealSeconds() - *m_fPrePauseTime;
    m_fPrePauseTime.reset();
    if (OnTimeUpdate(pauseTime)) {
        // This new day came at whatever hour the player returned; the next must come at midnight again.
        const DateTime now = DateTime::Now();
        // The lead is added first, so a return just before midnight already counts as the next day
        // and the countdown aims at the midnight after it.
        m_nNewDayCount = now.AddSeconds(DayStamp::kNewDayLeadSeconds).NextMidnight().SecondsSince(now);
    }
    TimerMgr::Inst().OnGamePauseResumeCall(static_cast<float>(pauseTime));
}

} // namespace posy
