#pragma once

#include "framework/data/day_stamp.h"
#include "runtime/core/context.h"

namespace posy {

/// Counts the days since the game was first played.
class GameMgr : public Singleton<GameMgr> {
public:
    void InitData();
    void ResetSaveDataOnNewDay();
    int GetPlayerGameDays() const { return m_nPlayGameDays; }

private:
    void SavePlayGameDays() const;

    int m_nPlayGameDays = 1;
    DayStamp m_pLastOpenGameDate;
};

} // namespace posy
