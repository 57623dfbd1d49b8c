/*
 * Checks plots and seedlings through the save: a test writes raw entries, launches the game, acts
 * through the managers and reads the entries back. In a plot's entry the third field is its state
 * (0 empty, 1 planted, 2 watered, 3 growing back, 4 ripe), the fourth the seedling and the fifth
 * the harvests taken. A timer's entry holds its length in seconds and its start, or 0_0 when idle.
 * Entries must be set before Launch, which reads and settles them.
 */
#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "framework/data/saved_string.h"
#include "land/rules/flower_seedling_mgr.h"
#include "land/rules/land_item_mgr.h"
#include "land/rules/land_timer_item.h"
#include "land/rules/reserved_tables.h"
#include "support/rules_test.h"

#include <nlohmann/json.hpp>

namespace posy {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

constexpr int kPlot = 16001;
// A seedling's id is the flower's id followed by its star, so 130012 is this flower with two
// stars.
constexpr int kTulip = 13001;
// Both keys spell out the plot's id and have to change together with kPlot.
const std::string kPlotKey = "DS_LandItemData16001";
const std::string kTimerKey = "DS_TimerDataDate_LandTimerItem1_16001";

LandItemMgr& Land() {
    return LandItemMgr::Inst();
}

using Plots = RulesTest;

TEST_F(Plots, OnePlantingGivesItsHarvestsAndLeavesThePlotEmpty) {
    SetEntry("DS_FlowerSeedingNum130012", 1);
    Launch();
    ASSERT_TRUE(Land().PlantSeedling(kPlot, kTulip));
    EXPECT_EQ(Entry(kPlotKey), "0_1_1_130012_0");
    ASSERT_TRUE(Land().WaterWithEnergy(kPlot));
    EXPECT_EQ(PlayerMgr::Inst().GetPlayerEnergyCount(), 4);
    // The first growth takes 3 s: at 2.9 s the plot is still in state 2, and at 3.1 s it is ripe.
    Wait(2.9);
    EXPECT_EQ(Entry(kPlotKey), "0_1_2_130012_0");
    Wait(0.2);
    EXPECT_EQ(Entry(kPlotKey), "0_1_4_130012_0");

    Land().OnLandPlantHarvestCall(kPlot);
    // The plot is growing back by now, so this second call must change nothing; the harvest count
    // stays at 1.
    Land().OnLandPlantHarvestCall(kPlot);
    EXPECT_EQ(Entry(kPlotKey), "0_1_3_130012_1");
    EXPECT_EQ(Entry(kTimerKey), "600_2031-03-10-12-00-03");
    // The time away counts in full: 600 s in the background ripen the plot, and its timer goes
    // back to idle.
    Pause(600);
    EXPECT_EQ(Entry(kPlotKey), "0_1_4_130012_1");
    EXPECT_EQ(Entry(kTimerKey), "0_0");

    Land().OnLandPlantHarvestCall(kPlot);
    Land().OnSpeedUpCall(kPlot);
    Land().OnLandPlantHarvestCall(kPlot);
    // The third harvest is the last and clears seedling and count. The totals below are those of
    // three harvests, not of the four harvest calls made.
    EXPECT_EQ(Entry(kPlotKey), "0_1_0_0_0");
    EXPECT_EQ(ItemMgr::Inst().GetItemHaveCountByItemId(kTulip), 9);
    EXPECT_EQ(PlayerMgr::Inst().PlayerExp(), 6);
}

TEST_F(Plots, ARefusedRequestCostsNothing) {
    SetEntry("DS_FlowerSeedingNum130011", 2);
    // Item 10002 is the energy: this single one pays for the watering of the first plot and leaves
    // none for 16002.
    SetEntry("DS_ItemHaveCount10002", 1);
    SetEntry("DS_LandItemData16002", "0_1_1_130011_0");
    Launch();
    EXPECT_FALSE(Land().PlantSeedling(kPlot, 13002)) << "no seedling";
    // Three reasons to refuse: 16002 is planted already, 16004 is still locked, and 17000 is no
    // plot.
    for (const int unfit : {16002, 16004, 17000})
        EXPECT_FALSE(Land().PlantSeedling(unfit, kTulip)) << unfit;
    EXPECT_FALSE(Land().WaterWithEnergy(kPlot)) << "nothing planted";
    EXPECT_TRUE(Land().PlantSeedling(kPlot, kTulip));
    EXPECT_TRUE(Land().WaterWithEnergy(kPlot));
    EXPECT_FALSE(Land().WaterWithEnergy(16002)) << "no energy";
    // A plot that is planted but not watered has nothing to speed up, and unlocking an open plot
    // must not reset it.
    Land().OnSpeedUpCall(16002);
    Land().OnLandUnlockLandCall(16002);
    EXPECT_EQ(Entry("DS_LandItemData16002"), "0_1_1_130011_0");
    EXPECT_EQ(Entry("DS_FlowerSeedingNum130011"), "1");
}

TEST_F(Plots, StartUpSettlesWhatWasSaved) {
    // The clock starts at 12:00:00 on 2031-03-10. A timer begun at 11:56:40 has run 200 of its 600
    // s, so 400 are left; one begun three days ago has ended, and its plot is ripe. A start that
    // lies in the future is moved to now, with the full 600 s to go. A watered plot ripens at the
    // start, one growing back without a seedling is emptied and its timer cleared, and a locked
    // plot is left as it is.
    const struct {
        const char *plot, *timer, *plotAfter, *timerAfter;
        int secondsLeft;
    } cases[] = {
        {"0_1_3_130011_1", "600_2031-03-10-11-56-40", "0_1_3_130011_1", "600_2031-03-10-11-56-40", 400},
        {"0_1_3_130011_1", "600_2031-03-07-12-00-00", "0_1_4_130011_1", "0_0", 0},
        {"0_1_3_130011_1", "600_2031-03-11-12-00-00", "0_1_3_130011_1", "600_2031-03-10-12-00-00", 600},
        {"0_1_3_130011_1", "0_0", "0_1_3_130011_1", "0_2031-03-10-12-00-00", 0},
        {"0_1_2_130011_0", "0_0", "0_1_4_130011_0", "0_0", 0},
        {"0_1_3_0_2", "600_2031-03-10-11-56-40", "0_1_0_0_2", "0_0", 0},
        {"1_1_2_130011_0", "0_0", "1_1_2_130011_0", "0_0", 0},
    };
    for (const auto& saved : cases) {
        SCOPED_TRACE(JoinFields(saved.plot, saved.timer));
        SetEntry(kPlotKey, saved.plot);
        SetEntry(kTimerKey, saved.timer);
        Launch();
        EXPECT_EQ(Entry(kPlotKey), saved.plotAfter);
        EXPECT_EQ(Entry(kTimerKey), saved.timerAfter);
        EXPECT_EQ(Land().GetLandTimer(kPlot)->GetTimerCurTimeIntCount(), saved.secondsLeft);
        // Ends this run so that the next case's entries are read by a fresh launch.
        Quit();
    }
}

TEST_F(Plots, ARejectedEntryNeverLocksAPlotThatWasOpen) {
    SetEntry("DS_LandItemData16004", "weeds");
    SetEntry("DS_LandItemData16005", "0_1_4_139991_0");
    SetEntry("DS_LandItemData16009", "weeds");
    Launch();
    EXPECT_EQ(Entry("DS_LandItemData16004"), "0_1_0_0_0");
    EXPECT_EQ(Entry("DS_LandItemData16005"), "0_1_0_0_0");
    // The five are 16001 to 16003, open from the start, and the two whose entries were replaced.
    // 16009 is rejected too but stays locked, so the next to open is 16006.
    EXPECT_EQ(Land().GetUnlockLandNum(), 5);
    EXPECT_EQ(Land().GetNextUnlockLandItemId(), 16006);
    Quit();
    EXPECT_THAT(device.Store().RejectedKeys(),
                UnorderedElementsAre("DS_LandItemData16004", "DS_LandItemData16005", "DS_LandItemData16009"));
}

TEST_F(Plots, OpenOneAfterAnotherUpToTheLast) {
    Launch();
    ASSERT_EQ(Land().GetNextUnlockLandItemId(), 16004);
    // The last plot is 16050, so the final call, for 16051, must do nothing: 3 open at the start
    // and 47 opened here make 50. With all open, the next id stays one past the last.
    for (int landId = 16004; landId <= 16051; ++landId)
        Land().OnLandUnlockLandCall(landId);
    // The second pass reads the same numbers after a restart, and so from the save.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Land().GetUnlockLandNum(), 50);
        EXPECT_EQ(Land().GetNextUnlockLandItemId(), 16051);
        Restart();
    }
}

TEST_F(Plots, TheSpeedUpFormHearsTheCountdownAndTheRipening) {
    SetEntry(kPlotKey, "0_1_4_130011_0");
    Launch();
    const Tracked form;
    std::vector<std::string> heard;
    Land().regrowthTimeChanged.Add(form, [&](int landId, int left) { heard.push_back(JoinFields(landId, left)); });
    Land().anyLandRipened.Add(form, [&] { heard.emplace_back("ripe"); });
    Land().OnLandPlantHarvestCall(kPlot);
    Wait(1);
    Land().OnSpeedUpCall(kPlot);
    Land().OnLandPlantHarvestCall(kPlot);
    Land().OnWipeOutCall(kPlot);
    // Long enough for two more ticks: a wiped plot must send no further countdown.
    Wait(2);
    EXPECT_THAT(heard, ElementsAre("16001_599", "ripe", "16001_0"));
    EXPECT_EQ(Entry(kPlotKey), "0_1_0_0_0");
    EXPECT_EQ(Entry(kTimerKey), "0_0");
}

using Seedlings = RulesTest;

TEST_F(Seedlings, TheLowestStarGoesFirst) {
    SetEntry("DS_FlowerSeedingNum130011", 3);
    SetEntry("DS_FlowerSeedingNum130013", 5);
    SetEntry("DS_FlowerSeedingNum130014", 1);
    Launch();
    FlowerSeedlingMgr& stock = FlowerSeedlingMgr::Inst();
    // This plants one as well as naming it: star 1 falls from 3 to 2. The cost of 4 then takes
    // those 2 and 2 of the five with star 3, and the negative cost takes nothing. The next
    // planting uses one more of star 3, which leaves 2, and 3 in all with the one of star 4.
    EXPECT_EQ(stock.OnFlowerSeedingBeSeededByFlowerId(kTulip), 130011);
    stock.CostFlowerSeedingByFlowerId(kTulip, 4);
    stock.CostFlowerSeedingByFlowerId(kTulip, -4);
    EXPECT_EQ(stock.OnFlowerSeedingBeSeededByFlowerId(kTulip), 130013);
    EXPECT_EQ(stock.GetFlowerSeedingAllNumByFlowerId(kTulip), 3);
    EXPECT_EQ(Entry("DS_FlowerSeedingNum130011"), "0");
    EXPECT_EQ(Entry("DS_FlowerSeedingNum130012"), "<none>");
    EXPECT_EQ(Entry("DS_FlowerSeedingNum130013"), "2");
}

TEST_F(Seedlings, CountsStayInRangeAndOnlyFlowersHaveThem) {
    SetEntry("DS_FlowerSeedingNum130011", kMaxCount - 1);
    SetEntry("DS_FlowerSeedingNum130012", 1);
    Launch();
    FlowerSeedlingMgr& stock = FlowerSeedlingMgr::Inst();
    // The count stops at the limit instead of passing it by 4. The sum over the stars is capped as
    // well, though star 2 adds one more.
    EXPECT_EQ(stock.AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(kTulip, 1, 5), kMaxCount);
    EXPECT_EQ(stock.GetFlowerSeedingAllNumByFlowerId(kTulip), kMaxCount);
    // Taking 3 from 1 stops at zero.
    EXPECT_EQ(stock.AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(kTulip, 2, -3), 0);
    // Neither a fifth star nor an item that is no flower may leave an entry in the save.
    stock.AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(kTulip, 5, 1);
    stock.AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(10200, 1, 1);
    EXPECT_EQ(Entry("DS_FlowerSeedingNum130015"), "<none>");
    EXPECT_EQ(Entry("DS_FlowerSeedingNum102001"), "<none>");
}

TEST(ReservedTables, ASpecialProduceRowKeepsItsCooldownInSecondsAndEachRewardAsAnIdAndACount) {
    // The cooldown comes in milliseconds and is cut, not rounded: 2999 gives 2. The empty piece
    // between the two semicolons is skipped, which keeps ids and counts paired by position.
    const Json columns = Json::parse(R"({"ID": 1, "Name": "Clover", "Proba": 5, "CD": 2999, "PlantTarget": 13001,
        "Coin": 0, "Exp": "", "Energy": "", "RewardItem": "10203,2;;10200,5"})");
    SpecialProduceData row;
    Fields::Read(columns, "SpecialProduce", [&row](const Fields& fields) { row.Read(fields); });
    EXPECT_EQ(row.CDSec, 2);
    EXPECT_THAT(row.RewardItemIds, ElementsAre(10203, 10200));
    EXPECT_THAT(row.RewardItemNums, ElementsAre(2, 5));
}

} // namespace
} // namespace posy
