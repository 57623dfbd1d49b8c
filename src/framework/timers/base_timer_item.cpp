/*
 * Counts down in `OnTimeUpdate` and reports the end through `OnTimeEndCall`. `m_bIsTimeUpdate`
 * alone decides whether time counts, so a held timer keeps its seconds.
 */
#include "framework/timers/base_timer_item.h"

#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"

namespace posy {

void BaseTimerItem::InitData(std::string itemName, int itemId) {
    m_sTimerName = std::move(itemName);
    m_nTimerId = itemId;
}

void BaseTimerItem::OnTimeUpdate(float passTime) {
    if (!m_bIsTimeUpdate)
        return;
    m_fTimeCount -= passTime;
    if (m_fTimeCount > 0) {
        OnTick();
        return;
    }
    // Stopping comes first, so `OnTimeEndCall` may start a new count that lasts. Overshoot is
    // dropped: with 5 seconds left and 8 passed, the run ends once and the other 3 are lost.
    StopCount();
    OnTimeEndCall();
}

int BaseTimerItem::GetTimerCurTimeIntCount() const {
    // Widened to 64 bits before it is narrowed to `int`: 4.9 gives 4.
    return CommonMgr::Saturate(static_cast<std::int64_t>(m_fTimeCount));
}

void BaseTimerItem::StartCount(double seconds) {
    m_fTimeCount = seconds;
    m_bIsTimeUpdate = true;
}

void BaseTimerItem::StopCount() {
    m_fTimeCount = 0;
    m_bIsTimeUpdate = false;
}

std::string BaseTimerItem::GetSaveKey() const {
    // The name and id come from `InitData`, so the key is right only after that call.
    return JoinFields(SaveDataDefine::DS_TimerDataDate, m_sTimerName, m_nTimerId);
}

} // namespace posy
