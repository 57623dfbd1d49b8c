/*
 * Follows the dog's trips from start to reward through PetExploreMgr and its timer. A start saves
 * two entries, the trip with the day's counters and the timer with its length and start; when the
 * timer runs out the trip becomes finished, and collecting the reward sends the dog home. Speeding
 * up, paid or not, takes the short way to the finished state. Other tests launch from saved
 * entries to check how a trip and a day are settled after time away, over midnight and over a
 * change of summer time.
 */
#include "economy/rules/player_mgr.h"
#include "explore/rules/pet_explore_config_mgr.h"
#include "explore/rules/pet_explore_mgr.h"
#include "explore/rules/pet_explore_timer.h"
#include "framework/data/saved_string.h"
#include "support/rules_test.h"

namespace posy {
namespace {

using ::testing::ElementsAre;

const std::string kKey = "DS_PetExploreData";
const std::string kTimerKey = "DS_TimerDataDate_PetExploreTimer1001_1001";

PetExploreMgr& Pet() {
    return PetExploreMgr::Inst();
}

using PetTrips = RulesTest;

TEST_F(PetTrips, ARunGoesOnAcrossARestartAndPaysOnce) {
    Launch();
    Pet().OnStartPetExploreCall(1, 23011, PetExploreCost::Gems);
    Pet().OnStartPetExploreCall(2, 23012, PetExploreCost::Video);
    // The record begins with the state, 0 at home, 1 away and 2 finished, then the trip and the
    // map, and ends with the day its counters belong to. The second start changed nothing, as the
    // dog was already out.
    EXPECT_EQ(Entry(kKey), "1_23011_1_0_1_0_2031-03-10");
    EXPECT_EQ(Entry(kTimerKey), "1200_2031-03-10-12-00-00");
    Restart(600.7);
    // Of 1200 seconds 600.7 have passed; the 599.3 left are cut to whole seconds.
    EXPECT_EQ(Pet().GetPetExploreTimer()->GetTimerCurTimeFloatCount(), 599);
    EXPECT_EQ(Pet().OnGetRewardCall().exp, 0);
    Pause(1800);
    EXPECT_EQ(Entry(kKey), "2_23011_1_0_1_0_2031-03-10");
    EXPECT_EQ(Entry(kTimerKey), "0_0");

    Roll({6000, 9999, 4999, 0});
    const PetExploreReward reward = Pet().OnGetRewardCall();
    Pet().OnExploreSpeedUpCall();
    // Once the reward is collected the dog is at home, so neither the speed-up nor a second
    // collection pays again. The checks below would show 6 vases or 10 experience.
    Pet().OnGetRewardCall();
    EXPECT_THAT(reward.itemIds, ElementsAre(10402, 10200, 10201));
    EXPECT_THAT(reward.itemNums, ElementsAre(3, 3, 2));
    EXPECT_EQ(Entry("DS_ItemHaveCount10402"), "3");
    EXPECT_EQ(PlayerMgr::Inst().PlayerExp(), 5);
    // The counter of the day outlives the trip; a new day clears it.
    EXPECT_EQ(Entry(kKey), "0_0_0_0_1_0_2031-03-10");
}

TEST_F(PetTrips, CallingTheDogHomeIsPaidOnlyWhileHeIsAway) {
    SetEntry("DS_ItemHaveCount10001", 50);
    Launch();
    const auto diamonds = [] { return PlayerMgr::Inst().GetPlayerDiamondCount(); };
    Pet().BuySpeedUp();
    EXPECT_EQ(diamonds(), 50) << "at home";

    Pet().OnStartPetExploreCall(1, 23011, PetExploreCost::Video);
    Pet().BuySpeedUp();
    Pet().BuySpeedUp();
    // The first tap costs 20 and finishes the trip at once, so the second finds no dog to call
    // home.
    EXPECT_EQ(diamonds(), 30) << "a double tap";
    EXPECT_EQ(Pet().GetPetExploreState(), PetExploreState::Finished);

    Pet().OnGetRewardCall();
    Pet().OnStartPetExploreCall(1, 23011, PetExploreCost::Video);
    // The trip lasts exactly 1200 seconds, so it has just ended when the tap arrives.
    Pause(1200);
    Pet().BuySpeedUp();
    EXPECT_EQ(diamonds(), 30) << "a tap as the run ends";
}

TEST_F(PetTrips, TheVaseIsTheFirstWhoseRateIsAboveTheDraw) {
    Launch();
    // The rates act as rising limits, 6000 for 10401 and 9000 for 10402. A draw of 5999 is below
    // the first, 8999 below the second, and 9000 below neither, which falls back on 10401.
    for (const auto& [draw, vaseId] : {std::pair{5999, 10401}, {8999, 10402}, {9000, 10401}}) {
        Pet().OnStartPetExploreCall(1, 23011, PetExploreCost::Video);
        Pet().OnExploreSpeedUpCall();
        // The third draw decides on the extra item 10201: 5000 misses it here, while 4999 brought
        // it in the first test.
        Roll({draw, 0, 5000, 0});
        EXPECT_THAT(Pet().OnGetRewardCall().itemIds, ElementsAre(vaseId, 10200)) << draw;
    }
}

TEST_F(PetTrips, StartUpSettlesTheRunAndTheDay) {
    const struct {
        const char *pet, *timer, *petAfter, *timerAfter;
    } cases[] = {
        {"0_0_0_1_2_3_0", "0_0", "0_0_0_1_2_3_2031-03-10", "0_0"},
        {"1_23011_1_1_2_3_2031-03-08", "1200_2031-03-08-12-00-00", "2_23011_1_0_0_0_2031-03-10", "0_0"},
        {"1_23011_1_1_2_3_2031-03-12", "1200_2031-03-12-12-00-00", "1_23011_1_1_2_3_2031-03-12",
         "1200_2031-03-10-12-00-00"},
        {"1_23011_1_1_0_0_2031-03-10", "0_0", "1_23011_1_1_0_0_2031-03-10", "0_0"},
        {"2_29999_9_1_0_0_2031-03-10", "0_0", "0_0_0_0_0_0_2031-03-10", "0_0"},
    };
    for (const auto& saved : cases) {
        SCOPED_TRACE(JoinFields(saved.pet, saved.timer));
        // Wait moves the clock, so it is set back for each case.
        SetClock("2031-03-10-12-00-00");
        SetEntry(kKey, saved.pet);
        SetEntry(kTimerKey, saved.timer);
        Launch();
        Wait(1);
        EXPECT_EQ(Entry(kKey), saved.petAfter);
        EXPECT_EQ(Entry(kTimerKey), saved.timerAfter);
        Quit();
    }
}

// A trip of 20 minutes, with the game closed over a change of summer time.
TEST_F(PetTrips, ATripTakesRealTimeAcrossAChangeOfSummerTime) {
    device.timeZone.Set("Europe/Berlin");
    const struct {
        const char *day, *start;
        double secondsAway;
        int left;
        const char *timerAfter, *petAfter;
    } cases[] = {
        {"2031-03-30", "01-50-00", 900, 300, "1200_2031-03-30-01-50-00", "1_23011_1_0_1_0_2031-03-30"}, // At 03:05.
        {"2031-10-26", "02-40-00", 1800, 0, "0_0", "2_23011_1_0_1_0_2031-10-26"}, // At 02:10, the second time.
    };
    for (const auto& each : cases) {
        const std::string start = fmt::format("{}-{}", each.day, each.start);
        SCOPED_TRACE(start);
        SetClock(start);
        SetEntry(kKey, fmt::format("1_23011_1_0_1_0_{}", each.day));
        SetEntry(kTimerKey, fmt::format("1200_{}", start));
        device.clock.Advance(each.secondsAway);
        Launch();
        EXPECT_EQ(Entry(kTimerKey), each.timerAfter);
        EXPECT_EQ(Entry(kKey), each.petAfter);
        EXPECT_EQ(Pet().GetPetExploreTimer()->GetTimerCurTimeIntCount(), each.left);
        Quit();
    }
}

TEST_F(PetTrips, APauseOverMidnightGivesTheStartsBack) {
    SetEntry(kKey, "0_0_0_1_10_5_2031-03-10");
    Launch();
    // Thirteen hours from noon lead to 01:00, so the counters are cleared while the game is merely
    // paused, without a new launch.
    Pause(13 * 3600);
    EXPECT_EQ(Entry(kKey), "0_0_0_0_0_0_2031-03-11");
}

TEST_F(PetTrips, AMapsRowFollowsThePlayersLevel) {
    Launch();
    const PetExploreConfigMgr& maps = PetExploreConfigMgr::Inst();
    // Level 16 is the first of the next band: the same map gives trip 23011 up to it and 23021
    // from it on.
    EXPECT_EQ(maps.GetPetExploreDataByPlayerLvAndType(15, 1)->ExploreId, 23011);
    EXPECT_EQ(maps.GetPetExploreDataByPlayerLvAndType(16, 1)->ExploreId, 23021);
    EXPECT_EQ(maps.GetPetExploreDataByPlayerLvAndType(16, 3)->ExploreId, 23012);
}

using PetMaps = RulesTest;

TEST_F(PetMaps, AMapWithoutARowHasNoIdButFallsBackOnTheLastRow) {
    Launch();
    const PetExploreConfigMgr& maps = PetExploreConfigMgr::Inst();
    EXPECT_EQ(maps.GetPetExploreIdByPlayerLvAndType(1, 1) % 10, 1);
    // The two lookups differ on a map without a row: the id is 0, but the data is still a row.
    // Testing the data for null does not tell that the map is missing.
    EXPECT_EQ(maps.GetPetExploreIdByPlayerLvAndType(1, 6), 0);
    EXPECT_NE(maps.GetPetExploreDataByPlayerLvAndType(1, 6), nullptr);
}

} // namespace
} // namespace posy
