#pragma once

#include "framework/timers/timer_mgr.h"
#include "shop/screens/customers/land_road_npc_template.h"

namespace posy {

/// The waypoints of the lane and the square, and the customers on them. Each end of the lane sends one every 20 to
/// 30 seconds. It lives as long as the game, and is reached with `UIMgr::Shared`.
class ObjLandNpcRoadContent : public Widget, public IDPauseResumeTimeObj {
public:
    /// Sends customers from now on, or from when they are unlocked.
    void Open();
    void OnTimeResume(float pauseTime) override;

    struct Road;

private:
    void StartShowNpc();
    void ScheduleNpc(const Road& road, float seconds);
    void AddNewNpcOnRoad(const Road& road);
    /// Puts the guide's customer at its spot, unless it stands there already, and raises its bubble.
    void OnSprogGuideStartCall();
    CustomerRoute DrawRoute(const Road& road, int orderTag) const;
    std::vector<Vec2> Points(const std::vector<int>& waypointTags) const;
    LandRoadNpcTemplate& TakeNpc(std::string name) const;
};

} // namespace posy
