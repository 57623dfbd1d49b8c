/*
 * Tends the garden for the simulated player: harvesting, planting, watering, speeding up, digging
 * up and buying plots. Every decision is made from the plots' states, read afresh through
 * PlotsThatAre, and from the player's wishes; the work is then done by tapping the buttons on the
 * map and in the forms. Energy ties planting to watering, as no more is sown than can be watered.
 * Plots near the middle of the screen come first. Each action returns whether it used its turn,
 * and Water alone goes on over several plots in one call.
 */
#include "land/rules/land_item_mgr.h"
#include "land/rules/land_lv_up_config_mgr.h"
#include "land/rules/land_timer_item.h"
#include "land/screens/forms/land_seed_sel_form.h"
#include "runtime/scene/stage.h"
#include "soak/player/player.h"
#include "tasks/rules/families/land_unlock_task_mgr.h"
#include "tasks/rules/task_item_class.h"

namespace posy {
namespace {

constexpr int kHourglassId = 10203;
constexpr int kSeedsPerPage = 8;
/// A plot with less than this to go is not worth a speed-up or a spade.
constexpr int kWorthwhileSeconds = 30;

LandStateData StateOf(int landId) {
    return LandItemMgr::Inst().GetLandStateByLandId(landId);
}

std::vector<int> PlotsThatAre(LandPlant state) {
    std::vector<int> plots;
    // The next plot to unlock is the end of the range, so locked plots are never looked at.
    for (int landId = CommonMgr::FirstLandItemId; landId < LandItemMgr::Inst().GetNextUnlockLandItemId(); ++landId) {
        if (StateOf(landId).LandPlantState == state)
            plots.push_back(landId);
    }
    return plots;
}

int SecondsLeft(int landId) {
    return LandItemMgr::Inst().GetLandTimer(landId)->GetTimerCurTimeIntCount();
}

/// The regrowing plots that are far from ripe; none while a watered plot is about to bloom and close their form.
std::vector<int> SlowPlots() {
    // Plots with under 15 seconds left, half of kWorthwhileSeconds, are dropped, since they would
    // ripen while the form is open.
    std::vector<int> plots = PlotsThatAre(LandPlant::Regrowing);
    std::erase_if(plots, [](int landId) { return SecondsLeft(landId) < kWorthwhileSeconds / 2; });
    return PlotsThatAre(LandPlant::Watered).empty() ? plots : std::vector<int>();
}

Object* ButtonOf(int landId, std::string_view button) {
    return &LandItemMgr::Inst().GetLandItem(landId)->GetLandObj().Child(button);
}

Vec2 PlaceOf(int landId) {
    return ButtonOf(landId, "BtnLand")->WorldRect().Center();
}

// The list must not be empty, as there is no smallest element to return then; callers check first.
// Places are read from the map as it lies now, so the answer changes when the map scrolls.
int NearestTo(Vec2 point, const std::vector<int>& plots) {
    return std::ranges::min(plots, {}, [point](int landId) { return glm::distance(PlaceOf(landId), point); });
}

int Energy() {
    return Held(CommonMgr::EnergyItemId);
}

bool CanPlant(const Wishes& wishes, int flowerId) {
    return wishes.SpareSeedlings(flowerId) > 0 && std::ranges::count(LandSeedSelForm::ListedFlowerIds(), flowerId) > 0;
}

/// The flower to plant next, and on how many of `room` plots.
Wish ChooseSeedlings(const Wishes& wishes, int room) {
    // The list holds a flower once for each watering asked. If it appears twice, with room for 5
    // and 4 spare seedlings, the answer is 2.
    for (const int flowerId : wishes.flowersToWater) {
        const int asked = static_cast<int>(std::ranges::count(wishes.flowersToWater, flowerId));
        if (CanPlant(wishes, flowerId))
            return {flowerId, std::min({asked, room, wishes.SpareSeedlings(flowerId)})};
    }
    std::map<int, int> supply = FlowerSupply();
    const int flowerId = wishes.NextFlower(supply, CanPlant);
    if (flowerId == 0)
        return {0, 0};
    // Nobody goes back to the picker for every plot.
    constexpr int kHandful = 3;
    int count = 0;
    // Plays the planting through on a copy of the supply. The first three seedlings are taken
    // without asking again; from the fourth on, each needs the flower still to be the best choice
    // once the earlier yields are counted in.
    for (; count < std::min(room, wishes.SpareSeedlings(flowerId)); ++count) {
        if (count >= kHandful && wishes.NextFlower(supply, CanPlant) != flowerId)
            break;
        supply[flowerId] += YieldOf(flowerId);
    }
    return {flowerId, count};
}

/// Turns the picker to the flower's page, and returns its button.
std::string TurnToSeed(Hands& hands, int flowerId) {
    const std::vector<int> listed = LandSeedSelForm::ListedFlowerIds();
    // The flower must be listed, which CanPlant checks, and the picker must be on its first page.
    // Place 19 takes two page turns and is button 19 % 8 + 1 = 4.
    const auto place = std::ranges::find(listed, flowerId) - listed.begin();
    for (auto page = place / kSeedsPerPage; page > 0; --page)
        hands.Tap("BtnRight");
    return fmt::format("BtnSeedSel{}", place % kSeedsPerPage + 1);
}

/// From plot to nearest plot, clear of the screen's edges, where the map would scroll.
std::vector<Vec2> RouteOverEmptyPlots() {
    // Keeps to the middle 80% of the screen: on one 540 wide, 216 to either side of the centre.
    const Rect inner = Rect::Around(Vec2{0}, Stage::Inst().Root().Size() * 0.8f);
    std::vector<int> plots = PlotsThatAre(LandPlant::Empty);
    std::erase_if(plots, [&](int landId) { return !inner.Contains(PlaceOf(landId)); });
    std::vector<Vec2> route;
    while (!plots.empty()) {
        const int next = NearestTo(route.empty() ? Vec2{0} : route.back(), plots);
        route.push_back(PlaceOf(next));
        std::erase(plots, next);
    }
    return route;
}

} // namespace

bool Harvest(Player& player) {
    const std::vector<int> ripe = PlotsThatAre(LandPlant::Ripe);
    if (ripe.empty())
        return false;
    const int landId = NearestTo(Vec2{0}, ripe);
    player.hands.Open(ButtonOf(landId, "BtnPlant"), "LandHarvestForm");
    player.hands.Tap("BtnHarvest");
    player.Did("harvest", StateOf(landId).LandPlantState != LandPlant::Ripe);
    return true;
}

bool Plant(Player& player) {
    const std::vector<int> empty = PlotsThatAre(LandPlant::Empty);
    // Each seeded plot will take energy to water. With 5 energy and 2 plots already seeded, 3 more
    // may be sown; the number can fall below zero, and then nothing is planted.
    const int waterable = Energy() - static_cast<int>(PlotsThatAre(LandPlant::Seeded).size());
    const Wish seedlings = ChooseSeedlings(player.wishes, std::min(static_cast<int>(empty.size()), waterable));
    if (seedlings.count <= 0)
        return false;
    Hands& hands = player.hands;
    const int before = Seedlings(seedlings.itemId);
    // Progress is measured by the seedlings used up, which tells the drag when to stop and proves
    // afterwards that something was planted.
    const auto planted = [&] { return before - Seedlings(seedlings.itemId); };
    hands.Open(ButtonOf(NearestTo(Vec2{0}, empty), "BtnLand"), "LandSeedSelForm");
    const std::string seed = TurnToSeed(hands, seedlings.itemId);
    hands.Reach(seed); // By then the map has come to rest.
    const std::vector<Vec2> route = RouteOverEmptyPlots();
    // Without a second plot clear of the edges there is nothing to drag over, so the seed is
    // tapped and the rest is left to later calls.
    const bool drags = seedlings.count > 1 && route.size() > 1;
    if (drags)
        hands.Drag(seed, route, [&] { return planted() >= seedlings.count; });
    else
        hands.Tap(seed);
    player.Did(drags ? "planting by drag" : "planting by tap", planted() > 0);
    return true;
}

bool Water(Player& player) {
    const int before = player.TimesDone("watering");
    // The seeded plots are looked up again after every tap, since watering changes the state that
    // puts them on the list.
    for (std::vector<int> dry; Energy() > 0 && !(dry = PlotsThatAre(LandPlant::Seeded)).empty();) {
        const int landId = NearestTo(Vec2{0}, dry);
        player.hands.Tap(ButtonOf(landId, "BtnWater"));
        player.Did("watering", StateOf(landId).LandPlantState != LandPlant::Seeded);
    }
    return player.TimesDone("watering") > before;
}

bool UseHourglass(Player& player) {
    std::map<int, int> savedByBed;
    // Time is added up by bed, because the choice is the bed where an hourglass saves the most in
    // all, not the slowest single plot.
    const auto bedOf = [](int landId) { return LandLvUpConfigMgr::Inst().GetLandLvUpDataInListById(landId)->Group; };
    const std::vector<int> plots = SlowPlots();
    for (const int landId : plots)
        savedByBed[bedOf(landId)] += SecondsLeft(landId);
    const int before = Held(kHourglassId);
    if (before == 0 || plots.empty())
        return false;
    const int landId = std::ranges::max(plots, {}, [&](int plot) { return savedByBed[bedOf(plot)]; });
    // The bar rises with the level: at level 5 the bed must have at least 30 * 5 * 2 = 300 seconds
    // to save.
    if (savedByBed[bedOf(landId)] < kWorthwhileSeconds * Level() * 2)
        return false;
    player.hands.Open(ButtonOf(landId, "BtnPlant"), "LandSpeedUpForm");
    player.hands.Tap("BtnPropSpeedUp");
    if (Held(kHourglassId) < before) // Unless a plot that ripened closed the form under the finger.
        player.Did("hourglass");
    // True even if the hourglass was not spent, because the form was opened and the turn is used.
    return true;
}

bool DigUp(Player& player) {
    const std::vector<int> plots = SlowPlots();
    if (plots.empty())
        return false;
    // Asks for seedlings as if one plot were free, to be sure that the cleared plot would be put
    // to use.
    const bool needsRoom = PlotsThatAre(LandPlant::Empty).empty() && Energy() > 0 && Level() > 2 &&
                           ChooseSeedlings(player.wishes, 1).count > 0;
    // A wasteful player digs whenever there is a slow plot. Any other needs the room, and only
    // then is the once-a-day turn asked for.
    if (!player.isWasteful && !(needsRoom && player.FirstTimeToday("digging up")))
        return false;
    const int landId = std::ranges::max(plots, {}, [](int plot) { return StateOf(plot).LandHarvestTimes; });
    player.hands.Open(ButtonOf(landId, "BtnPlant"), "LandSpeedUpForm");
    player.hands.Tap("BtnWipeOut");
    // The plot may not be empty after the tap, so the deed is counted only when it is.
    if (StateOf(landId).LandPlantState == LandPlant::Empty)
        player.Did("digging up");
    return true;
}

bool BuyPlot(Player& player) {
    const LandLvUpData* plot = NextPlot();
    const TaskPtr& task = LandUnlockTaskMgr::Inst().GetTaskItem();
    // The price must fit into the gold that no wish claims. If there is an unlocking task, its
    // condition must be met too; without one, level and price decide.
    if (!plot || plot->UnlockLv > Level() || plot->UnlockCost > player.wishes.Spare(CommonMgr::GoldItemId) ||
        (task && !task->IsTaskMeetNeedCondition()))
        return false;
    player.hands.Open(ButtonOf(plot->ID, "BtnLand"), "UnlockLandForm");
    player.hands.Tap("BtnUnlock");
    player.Did("new plot", StateOf(plot->ID).LockType == LandLock::Open);
    return true;
}

} // namespace posy
