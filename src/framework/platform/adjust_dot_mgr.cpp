/*
 * Maps a game value to an event number by its position in a list of marks, and passes that number
 * to `SdkManger`. The order of each list therefore fixes which event is sent.
 */
#include "framework/platform/adjust_dot_mgr.h"

#include "framework/platform/sdk_manger.h"

#include <algorithm>

namespace posy {

void AdjustDotMgr::OnPlayerLvUp(int level) const {
    // Level 9 is the fifth mark and sends 10405; level 8 is no mark and sends nothing.
    TrackAt(level, 10401, {2, 3, 4, 5, 9, 10, 12, 14, 15, 16, 20, 26, 30});
}

void AdjustDotMgr::OnDailyTaskGetRewardCall(int position) const {
    // This goes out for any position; positions 1 to 8 add one of 11602 to 11609.
    TrackAdjustDot(11601);
    TrackAt(position, 11602, {1, 2, 3, 4, 5, 6, 7, 8});
}

void AdjustDotMgr::OnGemsShopBuyItemCall(int goodsId) const {
    // The order is not numeric: 10203 comes twelfth and sends 12012. Sorting the list would
    // renumber the events.
    TrackAt(goodsId, 12001,
            {10200, 10201, 10202, 10214, 10226, 10227, 10228, 10229, 10230, 10231, 10232, 10203, 10402, 10403, 10404,
             10405});
}

void AdjustDotMgr::OnRechargeSucCall(int packId) const {
    TrackAt(packId, 12102, {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008});
}

void AdjustDotMgr::OnSprogGuideStartCall(int guideId) const {
    // The first and last steps of fifteen chains.
    TrackAt(guideId, 12201,
            {10001, 10005, 10201, 10205, 10301, 10303, 10401, 10406, 10601, 10602, 10701, 10705, 10801, 10802, 10901,
             10904, 11001, 11006, 11101, 11105, 11201, 11203, 11301, 11302, 11401, 11404, 11501, 11504, 11601, 11603});
}

void AdjustDotMgr::TrackAdjustDot(int adjustDotId) {
    SdkManger::Inst().AdjustEventData(adjustDotId);
}

void AdjustDotMgr::TrackAt(int value, int firstDotId, std::initializer_list<int> marks) {
    if (const int* mark = std::ranges::find(marks, value); mark != marks.end())
        TrackAdjustDot(firstDotId + static_cast<int>(mark - marks.begin()));
}

} // namespace posy
