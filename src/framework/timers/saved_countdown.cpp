/*
 * Keeps a countdown's length and its wall-clock start in the save store, so that the time left can
 * be worked out again after a restart. `InitData` loads the pair, and a resume call then turns it
 * into a running count or an immediate end.
 */
#include "framework/timers/saved_countdown.h"

#include "framework/data/save_data_mgr.h"

namespace posy {

void SavedCountdown::InitData(std::string itemName, int itemId) {
    BaseTimerItem::InitData(std::move(itemName), itemId);
    m_bRunLost = !SaveDataMgr::Inst().Read(GetSaveKey(), "0_0", [this](SavedString& saved) {
        m_nRunSeconds = saved.Int();
        m_pRunStart = saved.Moment();
    });
}

void SavedCountdown::StartRun(int seconds) {
    SaveRun(seconds, DateTime::Now());
    StartCount(seconds);
}

void SavedCountdown::ClearRun() {
    SaveRun(0, std::nullopt);
    StopCount();
}

void SavedCountdown::ResumeRun() {
    // A run of 60 seconds that began 45 seconds ago goes on with 15. Begun 60 or more seconds ago,
    // it has nothing left and ends here.
    const DateTime now = DateTime::Now();
    if (!m_pRunStart || now < *m_pRunStart)
        StartRun(m_nRunSeconds);
    else if (const double left = m_nRunSeconds - now.SecondsSince(*m_pRunStart); left > 0)
        StartCount(left);
    else
        OnTimeEndCall();
}

void SavedCountdown::ResumeOrStartRun(int seconds) {
    if (m_nRunSeconds > 0)
        ResumeRun();
    else
        StartRun(seconds);
}

void SavedCountdown::DropStaleRun() {
    if (m_pRunStart)
        ClearRun();
}

void SavedCountdown::SaveRun(int seconds, std::optional<DateTime> start) {
    m_nRunSeconds = seconds;
    m_pRunStart = start;
    SaveDataMgr::Inst().SetStringSaveData(GetSaveKey(), JoinFields(seconds, start ? start->MomentText() : "0"));
}

} // namespace posy
