/*
 * Brings customers onto the map from both ends of the lane and gives each one a route. Each road
 * runs its own endless chain of delays, in which `AddNewNpcOnRoad` always schedules the next
 * attempt, whether or not a customer came. `DrawCustomer` decides between a stroller and an order,
 * and the order's tag then selects the paths, which are turned into positions before the customer
 * sets off. The guide's customer comes through a signal instead and is placed directly at its
 * spot.
 */
#include "shop/screens/customers/obj_land_npc_road_content.h"

#include "framework/app/ui_mgr.h"
#include "runtime/core/random.h"

#include <fmt/format.h>

namespace posy {

/// A path is a list of waypoint tags. Tags 1 to 7 lead from the shop's door along the lane to the trees, 8 and 9
/// into the square, and 10 to 16 round its flower beds.
using Path = std::vector<int>;

struct ObjLandNpcRoadContent::Road {
    Path wayIn;
    Path wayOut; ///< Towards the other end.
    float retrySeconds;
};

namespace {

struct Spot {
    std::vector<Path> waysThere;
    Path wayOn;
};

// The paths must join: every way in ends at 9, where strolls and ways to a spot begin, and every
// way on ends at 8, where the ways out begin. A customer does not jump between phases, so a
// mismatch would send it across the map.
const ObjLandNpcRoadContent::Road kRoads[] = {
    {{1, 2, 3, 4, 9}, {8, 4, 5, 6, 7}, 0.8f},
    {{7, 6, 5, 4, 9}, {8, 4, 3, 2, 1}, 0.5f},
};

const std::vector<Path> kStrolls = {
    {9, 10, 11, 12, 13, 14, 15, 16, 10, 8},
    {9, 10, 16, 15, 14, 13, 12, 11, 10, 8},
    {9, 10, 11, 14, 15, 16, 10, 8},
    {9, 10, 16, 15, 14, 11, 10, 8},
};

/// By order tag. The last is the guide's.
const Spot kSpots[RoadNpcMgr::kGuideOrder.orderTag] = {
    {{{9, 10, 11, 12, 13, 14, 15}, {9, 10, 11, 14, 15}}, {15, 16, 10, 8}},
    {{{9, 10, 16, 15, 14, 13, 12}, {9, 10, 11, 14, 13, 12}}, {12, 11, 10, 8}},
    {{{9, 10, 16, 15, 14, 13, 12, 11}, {9, 10, 11, 12, 13, 14, 11}}, {11, 10, 8}},
    {{{9, 10, 11, 12, 13}}, {13, 14, 15, 16, 10, 8}},
};

constexpr char kNpcParent[] = "ObjNpcParent";
constexpr char kGuideNpcName[] = "VaseGoodOrderSprogNpc";
constexpr float kFirstNpcSeconds = 2;
constexpr float kSpawnLockSeconds = 0.5f;
constexpr float kMinSecondsBetweenNpcs = 20;
constexpr float kMaxSecondsBetweenNpcs = 30;

} // namespace

void ObjLandNpcRoadContent::Open() {
    UIMgr::Share(*this);
    TimerMgr::Inst().AddPauseResumeTimeObj(this);
    RoadNpcMgr::Inst().unlocked.Add(*this, [this] { StartShowNpc(); });
    RoadNpcMgr::Inst().guideCustomerRequested.Add(*this, [this] { OnSprogGuideStartCall(); });
    // Covers a save in which customers are already unlocked; otherwise the signal above starts
    // them.
    if (RoadNpcMgr::Inst().IsRoadNpcUnlocked())
        StartShowNpc();
}

void ObjLandNpcRoadContent::StartShowNpc() {
    for (const Road& road : kRoads)
        ScheduleNpc(road, kFirstNpcSeconds);
}

void ObjLandNpcRoadContent::ScheduleNpc(const Road& road, float seconds) {
    // Holding `road` by reference works because the roads are constants that outlive the delay.
    Delay(*this, seconds, [this, &road] { AddNewNpcOnRoad(road); });
}

void ObjLandNpcRoadContent::AddNewNpcOnRoad(const Road& road) {
    UIMgr& ui = UIMgr::Inst();
    // Both roads first fire after 2 seconds, so one takes the lock and the other tries again after
    // its own retry time. This comes before the draw, because `DrawCustomer` may reserve a spot.
    if (ui.IsDoUIShowOrHide || ui.IsCreatRoadNpc)
        return ScheduleNpc(road, road.retrySeconds);
    ui.IsCreatRoadNpc = true;
    Delay(*this, kSpawnLockSeconds, [] { UIMgr::Inst().IsCreatRoadNpc = false; });

    // Id 0 means that nobody comes this time; the road still waits its 20 to 30 seconds.
    if (const CustomerOrder order = RoadNpcMgr::Inst().DrawCustomer(); order.npcId != 0)
        TakeNpc("LandRoadNpcTemplate").SetNpcData(order, DrawRoute(road, order.orderTag), false);
    ScheduleNpc(road, RandomRange(kMinSecondsBetweenNpcs, kMaxSecondsBetweenNpcs));
}

void ObjLandNpcRoadContent::OnSprogGuideStartCall() {
    auto* npc = Child(kNpcParent).Find<LandRoadNpcTemplate>(kGuideNpcName);
    // A guide customer already at its spot is kept. One that is walking away still bears the name,
    // so it goes back to the pool before its successor takes that name.
    if (npc && npc->IsWaiting())
        return;
    if (npc)
        npc->ReturnToPool(); // The guide finds its customer by name.
    const CustomerOrder& order = RoadNpcMgr::kGuideOrder;
    TakeNpc(kGuideNpcName).SetNpcData(order, DrawRoute(kRoads[0], order.orderTag), true);
}

void ObjLandNpcRoadContent::OnTimeResume(float pauseTime) {
    for (const Object* npc : Child(kNpcParent).Children())
        npc->Get<LandRoadNpcTemplate>().OnLandRoadNpcTimeResume(pauseTime);
}

CustomerRoute ObjLandNpcRoadContent::DrawRoute(const Road& road, int orderTag) const {
    if (orderTag == 0)
        return {Points(road.wayIn), {}, Points(RandomPick(kStrolls)), Points(road.wayOut)};
    // Tag 2 reads index 1, whose ways there both end at waypoint 12, where its way on begins. The
    // guide's tag, 4, reads the last entry.
    const Spot& spot = kSpots[orderTag - 1];
    return {Points(road.wayIn), Points(RandomPick(spot.waysThere)), Points(spot.wayOn), Points(road.wayOut)};
}

std::vector<Vec2> ObjLandNpcRoadContent::Points(const Path& waypointTags) const {
    std::vector<Vec2> points;
    for (const int tag : waypointTags)
        points.push_back(Child(fmt::format("ObjNpcRoadPoses/LandNpcRoadPos{}", tag)).Position());
    return points;
}

LandRoadNpcTemplate& ObjLandNpcRoadContent::TakeNpc(std::string name) const {
    auto& npc = TakePooled<LandRoadNpcTemplate>(Child(kNpcParent));
    // Named on every take, so a pooled object that once served the guide does not keep its name.
    npc.Obj().SetName(std::move(name));
    return npc;
}

} // namespace posy
