/*
 * Covers the map of places and the teams sent to them. ExploresDataMgr derives from the player's
 * level whether a place is open, while ModelMapFindTeamTimer holds a team's state, place and start
 * and saves them as one entry. A team goes from idle to searching to finished, and back to idle
 * when its reward is collected. The tests move it along by time, by speeding up or by a restart.
 */
#include "economy/rules/player_mgr.h"
#include "explore/rules/explores_data_mgr.h"
#include "explore/rules/exploreseed_config_mgr.h"
#include "explore/rules/model_map_find_team_timer.h"
#include "support/rules_test.h"

#include <nlohmann/json.hpp>

namespace posy {
namespace {

const std::string kKey = "DS_ModelMapFindTeamState1001";

// Looks the team up anew on each call, so a test that restarts the game does not keep a reference
// from the run before. A missing team throws, which fails the test with a message instead of a
// null dereference.
ModelMapFindTeamTimer& Team(int teamId = 1001) {
    ModelMapFindTeamTimer* team = ModelMapFindTeamTimer::Find(teamId);
    if (!team)
        throw std::logic_error("the game started without the teams");
    return *team;
}

using MapOfPlaces = RulesTest;

// Needs no game: the row is read straight from parsed JSON through Fields, hence TEST without a
// fixture.
TEST(PlaceRows, CarryTheColumnsThatNothingReads) {
    const Json row = Json::parse(R"({"ID": 22001, "NameID": 7, "Namech": "草甸", "Nameen": "Meadow", "JSLV": 12,
        "ExploreUse": "[18001,100]", "ExploreTime": 300, "FlowerPer": 11, "IconPer": 12, "IconNum": "13002,8",
        "JewelPer": 13, "JewelNum": "10001,5", "FlowerID": "[13001;13002]"})");
    ExploreseedData place;
    Fields::Read(row, "a place", [&](const Fields& fields) { place.Read(fields); });
    EXPECT_EQ(place.NameID, 7);
    EXPECT_EQ(place.FlowerPer, 11);
    EXPECT_EQ(place.IconPer, 12);
    EXPECT_EQ(place.JewelPer, 13);
    EXPECT_EQ(place.JewelNum, "10001,5");
}

TEST_F(MapOfPlaces, APlaceOpensWithTheLevelAndRemembersItsOpening) {
    Launch();
    EXPECT_EQ(ExploresDataMgr::Inst().GetMapState(22001), ExploreseedState::Normal);
    EXPECT_EQ(ExploresDataMgr::Inst().GetMapState(22002), ExploreseedState::Lock);
    PlayerMgr::Inst().AddPlyerExp(150, false);
    EXPECT_EQ(ExploresDataMgr::Inst().GetMapState(22002), ExploreseedState::Normal);
    ExploresDataMgr::Inst().SetHaveShowUnlockTip(22002);
    Restart();
    EXPECT_EQ(Entry("DS_ModelMapPlaceHaveShowUnlock22002"), "1");
    EXPECT_TRUE(ExploresDataMgr::Inst().HaveShowUnlockTip(22002));
    // Being open and having shown the tip are separate: 22001 is open from the start, yet its tip
    // has not been shown.
    EXPECT_FALSE(ExploresDataMgr::Inst().HaveShowUnlockTip(22001));
}

// The map need not be shown: the teams are out with the other timers from start-up on.
TEST_F(MapOfPlaces, ARunGetsCheaperToFinishUntilItEndsWhereverThePlayerIs) {
    Launch();
    Team().OnTeamStartFind(22001);
    EXPECT_EQ(Entry(kKey), "2_22001_2031-03-10-12-00-00");
    Restart(3600 - 361);
    // The price goes up with each started 360 seconds: 361 left cost 2 diamonds and 360 cost 1.
    // The run to 22001 takes 3600 seconds.
    EXPECT_EQ(Team().GetSpeedUpDiamondCost(), 2);
    Wait(1);
    EXPECT_EQ(Team().GetSpeedUpDiamondCost(), 1);
    // Before the end there is no reward, and the run goes on.
    EXPECT_EQ(Team().OnTeamGetRewardCall(), nullptr);
    Pause(360);
    EXPECT_EQ(Entry(kKey), "3_22001_0");
    Team().OnTeamGetRewardCall();
    Team().OnTeamStartFind(22001);
    // The whole second run passes while the game is closed and is settled at start-up.
    Restart(3600);
    EXPECT_EQ(Entry(kKey), "3_22001_0");
}

TEST_F(MapOfPlaces, TheSecondTeamOnceBoughtBringsEachKindOfRewardOnce) {
    Launch();
    ModelMapFindTeamTimer& team = Team(1002);
    // The second team is locked until it is bought, and a start before that is ignored.
    team.OnTeamStartFind(22001);
    EXPECT_EQ(team.GetTeamState(), ModelMapFindState::Lock);
    team.OnTeamUnlockCall();
    for (const int placeId : {22001, 22002, 22003}) {
        team.OnTeamStartFind(placeId);
        team.OnSpeedUpCall();
        team.OnTeamGetRewardCall();
        // The second call finds the team idle and adds nothing to the totals below.
        team.OnTeamGetRewardCall();
    }
    EXPECT_EQ(Entry("DS_ModelMapFindTeamState1002"), "1_0_0");
    EXPECT_EQ(PlayerMgr::Inst().GetPlayerGoldCount(), 600);
    EXPECT_EQ(PlayerMgr::Inst().GetPlayerDiamondCount(), 30);
    // The key joins the flower id and the star level: 13003 and 1.
    EXPECT_EQ(Entry("DS_FlowerSeedingNum130031"), "8");
}

TEST_F(MapOfPlaces, ATeamIsRestoredToAStateThatCanGoOn) {
    const struct {
        const char *saved, *after;
        int secondsLeft;
    } cases[] = {
        {"2_22002_0", "2_22002_2031-03-10-12-00-00", 600},
        {"2_22002_2031-04-01-00-00-00", "2_22002_2031-03-10-12-00-00", 600},
        {"2_22002_2031-03-10-11-50-00", "3_22002_0", 0},
        {"3_22002_2031-03-10-11-50-00", "3_22002_0", 0},
        {"2_0_2031-03-10-11-59-00", "1_0_0", 0},
        {"3_29999_0", "<none>", 0},
    };
    for (const auto& team : cases) {
        SetEntry(kKey, team.saved);
        Launch();
        EXPECT_EQ(Team().GetTimerCurTimeIntCount(), team.secondsLeft) << team.saved;
        EXPECT_EQ(Entry(kKey), team.after) << team.saved;
        Quit();
    }
}

TEST_F(MapOfPlaces, AGuidedRunIsHeldAndAResetDropsAnyRun) {
    Launch();
    // The guided run comes first, so the second round also shows that its hold does not pass on to
    // a later run.
    for (const auto& [isGuide, secondsLeft] : {std::pair{true, 600}, {false, 590}}) {
        Team().OnTeamStartFind(22002, isGuide);
        Wait(10);
        EXPECT_EQ(Team().GetTimerCurTimeIntCount(), secondsLeft);
        Team().OnTeamDataResetCall();
        // The pause is as long as the run, so a timer that survived the reset would now mark the
        // team as finished.
        Pause(600);
        EXPECT_EQ(Entry(kKey), "1_0_0");
        EXPECT_EQ(Team().GetTimerCurTimeIntCount(), 0);
    }
}

} // namespace
} // namespace posy
