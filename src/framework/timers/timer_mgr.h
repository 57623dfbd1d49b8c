#pragma once

#include "framework/timers/base_timer_item.h"
#include "runtime/core/context.h"

#include <vector>

namespace posy {

class StaticTimerParent;

/// Is told, when the game comes back from the background, how long it was away.
class IDPauseResumeTimeObj {
public:
    virtual ~IDPauseResumeTimeObj() = default;
    virtual void OnTimeResume(float pauseTime) = 0;
};

/// How the game finds the timer engine and its timers.
class TimerMgr : public Singleton<TimerMgr> {
public:
    void SetStaticTimerObj(StaticTimerParent& engine);
    /// Null until start-up has created all the timers.
    StaticTimerParent* GetStaticTimerParent() const { return m_pStaticTimerParentObj.Get(); }

    BaseTimerItem* FindTimerItem(TimerItemType type, int itemId) const;
    template <class T> T* FindTimerItem(TimerItemType type, int itemId) const {
        return dynamic_cast<T*>(FindTimerItem(type, itemId));
    }

    void AddPauseResumeTimeObj(Ref<IDPauseResumeTimeObj> listener) { m_pPauseResumeTimeObjArr.push_back(listener); }
    void RemovePauseResumeTimeObj(Ref<IDPauseResumeTimeObj> listener);
    void OnGamePauseResumeCall(float pauseTime);

private:
    Ref<StaticTimerParent> m_pStaticTimerParentObj;
    std::vector<Ref<IDPauseResumeTimeObj>> m_pPauseResumeTimeObjArr;
};

} // namespace posy
