/*
 * Keeps a count of calendar days since the first play, saved with the date it was last brought up
 * to.
 */
#include "framework/app/game_mgr.h"

#include "framework/data/common_mgr.h"
#include "framework/data/save_data_mgr.h"

namespace posy {

void GameMgr::InitData() {
    SaveDataMgr::Inst().Read(SaveDataDefine::DS_PlayGameDaysData, "1_0", [this](SavedString& saved) {
        m_nPlayGameDays = saved.Int(1);
        m_pLastOpenGameDate.Read(saved);
    });
    const DayStamp::Age age = m_pLastOpenGameDate.GetAge();
    // A date in the future means the clock was set back. Count and date stay as they are until the
    // clock catches up.
    if (age == DayStamp::Age::Today || age == DayStamp::Age::Future)
        return;
    // Days without play count too: a count of 5 and 3 days elapsed give 8.
    m_nPlayGameDays =
        age == DayStamp::Age::Unset ? 1 : CommonMgr::SaturatingAdd(m_nPlayGameDays, m_pLastOpenGameDate.DaysElapsed());
    m_pLastOpenGameDate.StampToday();
    SavePlayGameDays();
}

void GameMgr::ResetSaveDataOnNewDay() {
    m_nPlayGameDays = CommonMgr::SaturatingAdd(m_nPlayGameDays, 1);
    m_pLastOpenGameDate.StampNewDay();
    SavePlayGameDays();
}

void GameMgr::SavePlayGameDays() const {
    SaveDataMgr::Inst().SetStringSaveData(SaveDataDefine::DS_PlayGameDaysData,
                                          JoinFields(m_nPlayGameDays, m_pLastOpenGameDate.Text()));
}

} // namespace posy
