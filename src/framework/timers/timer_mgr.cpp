/*
 * Passes timer lookups on to the engine registered with it, and tells the pause listeners how long
 * the game was away.
 */
#include "framework/timers/timer_mgr.h"

#include "framework/timers/static_timer_parent.h"
#include "runtime/core/log.h"

#include <algorithm>

namespace posy {

void TimerMgr::SetStaticTimerObj(StaticTimerParent& engine) {
    m_pStaticTimerParentObj = engine;
}

BaseTimerItem* TimerMgr::FindTimerItem(TimerItemType type, int itemId) const {
    // The two ends of the enum are bounds, not types, so they are refused as well.
    if (type <= TimerItemType::EnumMin || type >= TimerItemType::EnumMax) {
        LogWarning("TimerMgr FindTimerItem Warning : type Is Not Correct");
        return nullptr;
    }
    return m_pStaticTimerParentObj ? m_pStaticTimerParentObj->FindTimerItem(type, itemId) : nullptr;
}

void TimerMgr::RemovePauseResumeTimeObj(Ref<IDPauseResumeTimeObj> listener) {
    if (const auto found = std::ranges::find(m_pPauseResumeTimeObjArr, listener);
        found != m_pPauseResumeTimeObjArr.end())
        m_pPauseResumeTimeObjArr.erase(found);
}

void TimerMgr::OnGamePauseResumeCall(float pauseTime) {
    std::erase(m_pPauseResumeTimeObjArr, nullptr);
    // Walks a copy, so a listener may add or remove listeners during its call without upsetting
    // the loop. One removed meanwhile is still called this time.
    for (const auto listeners = m_pPauseResumeTimeObjArr; const auto& listener : listeners) {
        if (listener)
            listener->OnTimeResume(pauseTime);
    }
}

} // namespace posy
