#include "framework/timers/static_timer_parent.h"
#include "framework/timers/timer_mgr.h"
#include "runtime/scene/stage.h"
#include "support/rules_test.h"

namespace posy {
namespace {

using Timers = RulesTest;

// A timer's name and id make its save key: changing either loses what players have growing.
TEST_F(Timers, EachKeepsItsNameAndId) {
    using enum TimerItemType;
    struct Family {
        TimerItemType type;
        std::string name;
        int firstNumber, firstId, count;
    };
    const Family families[] = {
        {EnumLand, "LandTimerItem", 1, 16001, 50},
        {EnumFlowerShopDesk, "FlowerShopDeskTimer", 1, 1, 6},
        {EnumFlowerVaseMake, "FlowerVaseGoodMakeTimer", 1001, 1001, 1},
        {EnumEnergyAdd, "EnergyAddTimer", 1, 1001, 1},
        {EnumTaskItem, "BranchTaskItemTimer", 20001, 20001, 1},
        {EnumTaskItem, "FlowerOrderTaskItemTimer", 1, 30001, 6},
        {EnumTaskItem, "MarketOrderTaskItemTimer", 40002, 40002, 1},
        {EnumPetExplore, "PetExploreTimer", 1001, 1001, 1},
        {EnumModelMapFindTeam, "ModelMapFindTeamTimer", 1, 1001, 2},
        {EnumWanliWell, "WanliWellTimer", 1001, 1001, 1},
        {EnumCultivatePen, "CultivatePenTimer", 1001, 1001, 6},
        {EnumAdInterstitial, "AdInterstitialTimer", 1001, 1001, 1},
        {EnumGamePlay, "GamePlayTimer", 1001, 1001, 1},
    };
    Launch();
    for (const Family& family : families) {
        for (int i = 0; i < family.count; ++i) {
            const BaseTimerItem* timer = TimerMgr::Inst().FindTimerItem(family.type, family.firstId + i);
            EXPECT_EQ(timer ? timer->GetTimerName() : "none", family.name + std::to_string(family.firstNumber + i));
        }
    }
    EXPECT_EQ(TimerMgr::Inst().GetStaticTimerParent()->GetTimerCount(), 78);
}

/// Hears how long each absence lasted.
struct AbsenceListener : Tracked, IDPauseResumeTimeObj {
    void OnTimeResume(float pauseTime) override { heard.push_back(pauseTime); }
    std::vector<float> heard;
};

// A host may report a return from the background that it never reported leaving for; nothing was away then.
TEST_F(Timers, OnlyAResumeAfterAPauseHandsOnTheTimeAway) {
    Launch();
    AbsenceListener listener;
    TimerMgr::Inst().AddPauseResumeTimeObj(listener);
    Wait(5);
    Stage::Inst().resumed();
    Pause(100);
    Stage::Inst().resumed();
    EXPECT_THAT(listener.heard, ::testing::ElementsAre(100));
}

} // namespace
} // namespace posy
