/*
 * Takes greenhouse pens through buying, planting, growing and harvesting. FlowerCultivateMgr keeps
 * a pen's record while a timer with its own saved entry counts the batch down; when the timer
 * ends, the pen turns ripe and the timer entry is cleared. A harvest pays out the seedlings and
 * experience and empties the pen. Calls that do not fit the pen's present state are ignored, which
 * the tests check by comparing the saved records.
 */
#include "economy/rules/player_mgr.h"
#include "flowers/rules/cultivate_pen_timer.h"
#include "flowers/rules/flower_cultivate_mgr.h"
#include "flowers/rules/flowerpot_config_mgr.h"
#include "framework/data/saved_string.h"
#include "support/rules_test.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

const std::string kPenKey = "DS_CultivatePenState1";
const std::string kTimerKey = "DS_TimerDataDate_CultivatePenTimer1001_1001";

FlowerCultivateMgr& Pens() {
    return FlowerCultivateMgr::Inst();
}

using Greenhouse = RulesTest;

TEST_F(Greenhouse, ABatchGrowsAndIsHarvestedOnce) {
    Launch();
    Pens().OnPenItemPlantCall(1, 13001, 3);
    // The pen is already growing, so this second planting must leave the first batch and its timer
    // alone.
    Pens().OnPenItemPlantCall(1, 13002, 1);
    EXPECT_EQ(Entry(kTimerKey), "52_2031-03-10-12-00-00");
    Wait(51);
    Pens().OnPenHarvestCall(1);
    // The second number is the state, 0 empty, 1 growing and 2 ripe; then come the flower and its
    // star. The harvest one second early changed nothing.
    EXPECT_EQ(Entry(kPenKey), "1_1_13001_3_5_5");
    Wait(1);
    EXPECT_EQ(Entry(kPenKey), "1_2_13001_3_5_5");
    EXPECT_EQ(Entry(kTimerKey), "0_0");

    Pens().OnPenHarvestCall(1);
    Pens().OnPenHarvestCall(1);
    EXPECT_EQ(Entry(kPenKey), "1_0_0_1_0_0");
    // The star planted is the star harvested: the key ends in 3, after flower 13001.
    EXPECT_EQ(Entry("DS_FlowerSeedingNum130013"), "5");
    EXPECT_EQ(PlayerMgr::Inst().PlayerExp(), 5);
}

TEST_F(Greenhouse, APenIsUnlockedBeforeItIsPlantedAndSpedUp) {
    const std::string key = "DS_CultivatePenState3";
    Launch();
    Pens().OnPenItemPlantCall(3, 13001, 1);
    Pens().OnPenItemUnlockCall(3);
    // The pen is unlocked but empty, so there is nothing to speed up.
    Pens().OnPenPlantSpeedUpCall(3);
    EXPECT_EQ(Entry(key), "1_0_0_1_0_0");
    Pens().OnPenItemPlantCall(3, 13001, 1);
    Pens().OnPenPlantSpeedUpCall(3);
    EXPECT_EQ(Entry(key), "1_2_13001_1_3_3");
    // Speeding up also has to stop the timer, not just mark the pen as ripe.
    EXPECT_FALSE(Pens().GetTimer(3)->IsTimerUpdateRun());
}

TEST_F(Greenhouse, APenIsSoldOnceForItsWholePriceAtItsLevel) {
    const struct {
        PenPriceType type;
        int unlockLv, held;
        bool isSold;
    } cases[] = {
        {PenPriceType::Gold, 1, 499, false},  {PenPriceType::Gold, 2, 500, false},
        {PenPriceType::Gold, 1, 500, true},   {PenPriceType::Diamond, 1, 499, false},
        {PenPriceType::Money, 1, 500, false}, {PenPriceType::Diamond, 1, 1000, true},
    };
    Launch();
    PlayerMgr& player = PlayerMgr::Inst();
    int penIndex = 3;
    for (const auto& [type, unlockLv, held, isSold] : cases) {
        // Replaces the whole table with the one pen of this case, since the price and level are
        // read from it.
        FlowerpotConfigMgr::Inst().SetFlowerpotDataList({{PenId(penIndex), 0, unlockLv, type, 500}});
        player.AddPlayerGoldCount(held - player.GetPlayerGoldCount(), SystemTypeEnum::Cultivate, false);
        // Both purses get the same amount, so a charge to the wrong one would show.
        player.AddPlayerDiamondCount(held - player.GetPlayerDiamondCount(), false);
        EXPECT_EQ(Pens().TryBuyPen(penIndex), isSold);
        EXPECT_FALSE(Pens().TryBuyPen(penIndex));
        EXPECT_EQ(player.GetPlayerGoldCount(), isSold && type == PenPriceType::Gold ? held - 500 : held);
        EXPECT_EQ(player.GetPlayerDiamondCount(), isSold && type == PenPriceType::Diamond ? held - 500 : held);
        // A sold pen stays owned, so the next case needs another one.
        penIndex += isSold ? 1 : 0;
    }
}

TEST_F(Greenhouse, StartUpSettlesWhatWasSaved) {
    const struct {
        const char *pen, *timer, *penAfter, *timerAfter;
    } cases[] = {
        {"1_1_13001_1_7_9", "60_2031-03-10-11-59-30", "1_1_13001_1_7_9", "60_2031-03-10-11-59-30"},
        {"1_1_13001_1_7_9", "60_2031-03-08-12-00-00", "1_2_13001_1_7_9", "0_0"},
        {"1_1_13001_1_7_9", "60_2031-03-12-12-00-00", "1_1_13001_1_7_9", "60_2031-03-10-12-00-00"},
        {"1_1_13001_1_7_9", "soon", "1_2_13001_1_7_9", "0_0"},
        {"1_0_0_1_0_0", "60_2031-03-08-12-00-00", "1_0_0_1_0_0", "0_0"},
        {"1_1_13999_1_7_9", "60_2031-03-08-12-00-00", "<none>", "0_0"},
    };
    for (const auto& saved : cases) {
        SCOPED_TRACE(JoinFields(saved.pen, saved.timer));
        // The second waited below would otherwise add up over the cases and shift the expected
        // start of the third.
        SetClock("2031-03-10-12-00-00");
        SetEntry(kPenKey, saved.pen);
        SetEntry(kTimerKey, saved.timer);
        Launch();
        Wait(1);
        EXPECT_EQ(Entry(kPenKey), saved.penAfter);
        EXPECT_EQ(Entry(kTimerKey), saved.timerAfter);
        Quit();
    }
}

} // namespace
} // namespace posy
