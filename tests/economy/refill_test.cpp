/*
 * Checks the two timed refills: the player's energy, which gains one every 300 seconds, and the
 * well, which gains one every 60. Each saves its amount and the start of the current interval, so
 * a launch can credit the time away. A return from a pause credits every elapsed interval to the
 * energy but at most one to the well. Launches happen at noon on 2031-03-10, and the expected
 * starts and remainders are counted from there.
 */
#include "economy/rules/wanli_well_mgr.h"
#include "economy_test.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

using Energy = EconomyTest;
using Well = EconomyTest;
const std::string kEnergyTimerKey = "DS_TimerDataDate_EnergyAddTimer1_1001";
const std::string kWellKey = "DS_WanliWellSaveData";
const std::string kWellTimerKey = "DS_TimerDataDate_WanliWellTimer1001_1001";

// One start-up: the amount held and the saved start of the interval, before and after. A start of
// "0" means that no interval is running.
struct RestoreCase {
    int held;
    const char* start;
    int heldAfter;
    const char* startAfter;
    int secondsLeft;
};

TEST_F(Energy, StartUpCreditsTheTimeAway) {
    // From 11:42:30 to noon is 1050 seconds: three intervals of 300 and 150 over, so the start
    // moves on to 11:57:30 and 150 seconds remain. A start that lies ahead or cannot be read
    // credits nothing and begins a new interval at noon. At or above the maximum the timer stops.
    const RestoreCase cases[] = {
        {4, "2031-03-10-11-42-30", 7, "2031-03-10-11-57-30", 150},
        {4, "2031-03-10-11-59-50", 4, "2031-03-10-11-59-50", 290},
        {4, "1901-01-01-00-00-00", 10, "0", 0},
        {4, "2031-03-11-00-00-00", 4, "2031-03-10-12-00-00", 300},
        {4, "0", 4, "2031-03-10-12-00-00", 300},
        {4, "yesterday", 4, "2031-03-10-12-00-00", 300},
        {12, "2031-03-10-11-00-00", 12, "0", 0},
    };
    SetEntry("DS_PlayerMaxEnergyNum", 10);
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.start);
        SetEntry(kEnergyKey, c.held);
        SetEntry(kEnergyTimerKey, c.start);
        Launch();
        EXPECT_EQ(Player().GetPlayerEnergyCount(), c.heldAfter);
        EXPECT_EQ(Entry(kEnergyTimerKey), c.startAfter);
        EXPECT_EQ(Player().GetEnergyTimerLastTimeNum(), c.secondsLeft);
        Quit();
    }
}

TEST_F(Energy, RegeneratesFromASpendUntilAGainFillsIt) {
    Launch();
    EXPECT_EQ(Entry(kEnergyTimerKey), "0");
    Tracked widget;
    std::vector<int> countdown;
    Player().energyCountdownChanged.Add(widget, [&](int seconds) { countdown.push_back(seconds); });

    // Spends all 5, so the first interval starts at noon.
    Player().AddPlayerEnergyCount(-5, true);
    Wait(1);
    Pause(299);
    EXPECT_EQ(Entry(kEnergyKey), "1");
    // It is now 12:15:50. Two more intervals ended in this one pause, and only the final countdown
    // of 250 is reported.
    Pause(650);
    EXPECT_EQ(Entry(kEnergyKey), "3");
    EXPECT_EQ(Entry(kEnergyTimerKey), "2031-03-10-12-15-00");

    // 3 + 10 is above the maximum, so the timer stops and reports 0.
    Player().AddPlayerEnergyCount(10, false);
    EXPECT_EQ(Entry(kEnergyTimerKey), "0");
    EXPECT_THAT(countdown, ElementsAre(299, 300, 250, 0));
}

TEST_F(Energy, AnIntervalOutlivesALevelUpAndEndsWithoutAdding) {
    Launch();
    Player().AddPlayerEnergyCount(-1, true);
    // Level 2 fills the energy to its maximum of 8 while the interval begun at 4 runs on. When
    // that ends it must not make 9.
    Player().AddPlyerExp(100, false);
    EXPECT_TRUE(Player().IsEnergyTimerRunning());
    Pause(300);
    EXPECT_FALSE(Player().IsEnergyTimerRunning());
    EXPECT_EQ(Entry(kEnergyKey), "8");
}

TEST_F(Well, StartUpCreditsTheTimeAway) {
    // 150 seconds away make two gains and leave 30 seconds. In the second case 20 minutes would
    // give 20, but the well stops at its capacity of 10.
    const RestoreCase cases[] = {
        {2, "2031-03-10-11-57-30", 4, "2031-03-10-11-59-30", 30},
        {7, "2031-03-10-11-40-00", 10, "0", 0},
        {2, "2031-03-10-13-00-00", 2, "2031-03-10-12-00-00", 60},
        {2, "0", 2, "2031-03-10-12-00-00", 60},
    };
    // Marks the well's feature as open, since a closed one does not start to fill at launch.
    SetEntry("DS_SystemOpenState115", 1);
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.start);
        SetEntry(kWellKey, JoinFields(1, c.held, 10, 1));
        SetEntry(kWellTimerKey, c.start);
        Launch();
        EXPECT_EQ(Entry(kWellKey), JoinFields(1, c.heldAfter, 10, 1));
        EXPECT_EQ(Entry(kWellTimerKey), c.startAfter);
        EXPECT_EQ(WanliWellMgr::Inst().GetLastTime(), c.secondsLeft);
        Quit();
    }
}

TEST_F(Well, StartsFullAndGainsOneEnergyForEachReturnFromAPause) {
    Launch();
    WanliWellMgr& well = WanliWellMgr::Inst();
    EXPECT_EQ(well.OnWanliWellBtnGetClickCall(), 12);
    EXPECT_EQ(Entry(kEnergyKey), "17");

    // Ten intervals pass, yet one energy is added and a new interval starts at the moment of
    // return, 12:10:20.
    Pause(620);
    EXPECT_EQ(Entry(kWellKey), "1_1_12_0");
    EXPECT_EQ(Entry(kWellTimerKey), "2031-03-10-12-10-20");
    EXPECT_EQ(well.GetLastTime(), 60);
    Wait(60.5);
    EXPECT_EQ(Entry(kWellKey), "1_2_12_0");

    Quit();
    // One short of the capacity of 12, so the single gain fills the well and stops its timer.
    SetEntry(kWellKey, "1_11_12_0");
    Launch();
    Pause(600);
    EXPECT_EQ(Entry(kWellKey), "1_12_12_0");
    EXPECT_EQ(Entry(kWellTimerKey), "0");
}

TEST_F(Well, StandsStillUntilItsFeatureOpens) {
    SetEntry(kWellKey, "1_3_12_0");
    Launch();
    // This pause must not count: if it did, the well would end at 5 instead of 4.
    Pause(120);
    SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(SystemTypeEnum::WanliWell);
    Pause(60);
    EXPECT_EQ(Entry(kWellKey), "1_4_12_0");
}

TEST_F(Well, RejectsAnEntryThatMakesNoSense) {
    // The second entry holds 13 where only 12 fit, and the third lacks its last field.
    ExpectLoads(kWellKey, {{"2_3_12_0", "<none>"}, {"1_13_12_0", "<none>"}, {"1_3_12", "<none>"}});
}

} // namespace
} // namespace posy
