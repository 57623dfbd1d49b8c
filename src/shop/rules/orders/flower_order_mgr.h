#pragma once

#include "framework/data/day_stamp.h"
#include "runtime/core/context.h"
#include "runtime/core/signal.h"

#include <array>

namespace posy {

enum class FlowerOrderBoxState { Shut = 0, Ready = 1, Opened = 2 };

/// The order board's day: how many orders were completed, how many video orders came, and the boxes, tagged from 1.
class FlowerOrderMgr : public Singleton<FlowerOrderMgr> {
public:
    static constexpr int kBoxCount = 3;

    void InitData();
    void ResetSaveDataOnNewDay();

    int GetVideoOrderCountPerDay() const { return m_day.videoOrders; }
    int GetFlowerOrderComplatePerDay() const { return m_day.completedOrders; }
    FlowerOrderBoxState GetFlowerOrderBoxStateByIndexTag(int indexTag) const;
    /// A box without a row is never reached.
    static int GetBoxCompCondition(int boxTag);
    /// The gems that replacing all the orders costs.
    static int GetRefreshCostNum() { return 20; }

    void OnNewVideOrderCreat();
    void OnFlowerOrderItemSubmitSuc();
    /// Pays a ready box and asks for the reward popup, which refreshes the HUD. False for a box in another state.
    bool OnFlowerOrderBoxOpenCall(int indexTag);

    Signal<> newDayBegan;

private:
    struct Day {
        int videoOrders = 0;
        int completedOrders = 0;
        std::array<FlowerOrderBoxState, kBoxCount> boxes{};
    };

    void SaveFlowerOrderPerDayDate() const;

    Day m_day;
    DayStamp m_nOrderBoxLastShowTime;
};

} // namespace posy
