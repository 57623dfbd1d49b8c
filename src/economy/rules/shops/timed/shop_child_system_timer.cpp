/*
 * Keeps one shop's restocking tied to its daily times, also across restarts. At start-up the saved
 * draw decides whether to clear the record, draw at once or just count on. After that, the end of
 * a countdown draws new goods and starts the next one. GetShopChildSystemByShopChildId has to find
 * the shop before anything else here runs, since every method goes through it.
 */
#include "economy/rules/shops/timed/shop_child_system_timer.h"

#include "economy/rules/shops/timed/shop_mgr.h"
#include "framework/data/save_data_mgr.h"

#include <algorithm>

namespace posy {
namespace {

/// A countdown may end a moment early. Looking this far ahead keeps it from aiming at the same time again.
constexpr int kLookAheadSeconds = 60;

} // namespace

void ShopChildSystemTimer::InitData(std::string itemName, int itemId) {
    BaseTimerItem::InitData(std::move(itemName), itemId);
    m_pShopChildSystem = ShopMgr::Inst().GetShopChildSystemByShopChildId(itemId);
    int savedIndex = 0;
    std::optional<DateTime> lastDraw;
    SaveDataMgr::Inst().Read(GetSaveKey(), "0_0", [&](SavedString& saved) {
        savedIndex = saved.Int();
        lastDraw = saved.Moment();
    });

    const DateTime now = DateTime::Now();
    if (!m_pShopChildSystem->IsChildSystemOpen()) {
        if (lastDraw)
            OnShopChildSystemCloseCall();
    } else if (!lastDraw || now < *lastDraw) {
        // A draw time ahead of the clock gives a new record but no new goods. That can happen
        // right after OnTimeEndCall, which saves a moment 60 seconds ahead.
        StartFrom(now);
    } else if (now >= NextRefreshAfter(*lastDraw) || savedIndex != IndexAt(now)) {
        m_pShopChildSystem->RefreshChildSystemByTimer();
        StartFrom(now);
    } else {
        // Nothing is saved here, so the record keeps the moment of the real draw.
        StartCount(NextRefreshAfter(now).SecondsSince(now));
    }
}

void ShopChildSystemTimer::OnTimeEndCall() {
    m_pShopChildSystem->RefreshChildSystemByTimer();
    StartFrom(DateTime::Now().AddSeconds(kLookAheadSeconds));
}

void ShopChildSystemTimer::OnShopChildSystemCloseCall() {
    StopCount();
    SaveDataMgr::Inst().SetStringSaveData(GetSaveKey(), "0_0");
}

void ShopChildSystemTimer::OnTick() {
    m_pShopChildSystem->countdownChanged(GetTimerCurTimeIntCount());
}

// Needs RefreshTimeArr in ascending order. With times 28800 and 64800, second 28800 gives 1, as a
// time just reached counts as past, and second 70000 gives 2.
int ShopChildSystemTimer::IndexAt(DateTime moment) const {
    const std::vector<int>& times = m_pShopChildSystem->GetConfig().RefreshTimeArr;
    return static_cast<int>(std::ranges::upper_bound(times, moment.SecondOfDay()) - times.begin());
}

// With times 28800 and 64800, second 70000 has index 2, past the end, so the result is 28800 on
// the next day. An empty list has no front(); AddShopChildSystemTimer gives such shops no timer.
DateTime ShopChildSystemTimer::NextRefreshAfter(DateTime moment) const {
    const std::vector<int>& times = m_pShopChildSystem->GetConfig().RefreshTimeArr;
    const auto index = static_cast<std::size_t>(IndexAt(moment));
    return index < times.size() ? moment.AtSecondOfDay(times[index])
                                : moment.NextMidnight().AtSecondOfDay(times.front());
}

void ShopChildSystemTimer::StartFrom(DateTime lastDraw) {
    SaveDataMgr::Inst().SetStringSaveData(GetSaveKey(), JoinFields(IndexAt(lastDraw), lastDraw.MomentText()));
    StartCount(NextRefreshAfter(lastDraw).SecondsSince(lastDraw));
}

} // namespace posy
