/*
 * Checks the single slot in which vase goods are made: ingredients are taken at the start, a timer
 * runs, and the finished goods wait to be collected. Gems or a video can end the wait early. The
 * slot and its timer are saved separately, so the tests check both after each step and also launch
 * from pairs that don't match.
 */
#include "shop/rules/flower_shop_vase_good_make_mgr.h"
#include "shop_test.h"

namespace posy {
namespace {

using ::testing::ElementsAre;

// The entry holds state, good and count. State 1 is in the making, 2 is finished, and "0_0_0" is
// an empty slot.
const std::string kSlot = "DS_VaseGoodsMakeData";
const std::string kTimer = "DS_TimerDataDate_FlowerVaseGoodMakeTimer1001_1001";

class Making : public ShopTest {
protected:
    static FlowerShopVaseGoodMakeMgr& Slot() { return FlowerShopVaseGoodMakeMgr::Inst(); }

    /// They take 180 seconds.
    static void StartThree() {
        // Each part of a vase takes two flowers, and 13001 fills two of the three parts. Three
        // goods need 12 and 6, which is exactly what is held.
        Hold(13001, 12);
        Hold(13002, 6);
        ASSERT_TRUE(Slot().OnStartMakeVaseGoodCall(14000, 3));
    }
};

TEST_F(Making, GoodsAreMadeAndCollectedOnce) {
    Launch();
    StartThree();
    EXPECT_EQ(Entry(kSlot), "1_14000_3");
    EXPECT_EQ(Entry(kTimer), "180_2031-03-10-12-00-00");
    Wait(179);
    EXPECT_FALSE(Slot().OnVaseGoodMakeCollectClickCall());
    Wait(1);
    EXPECT_EQ(Entry(kSlot), "2_14000_3");
    EXPECT_EQ(Entry(kTimer), "0_0");

    EXPECT_TRUE(Slot().OnVaseGoodMakeCollectClickCall());
    EXPECT_FALSE(Slot().OnVaseGoodMakeCollectClickCall());
    EXPECT_EQ(Held(14000), 3);
    EXPECT_EQ(Entry(kSlot), "0_0_0");
}

TEST_F(Making, TheScarcestIngredientSetsTheMaximum) {
    Launch();
    Hold(13001, 7);
    Hold(13002, 4);
    Hold(13003, 10);
    // One good takes four of 13001 and two of 13002. Seven and four would allow one and two, and
    // the smaller number counts.
    EXPECT_EQ(Slot().GetMaxMakeCount(14000), 1) << "the vase is free, and one flower fills two parts";
    // This good needs a vase of its own and two each of three flowers. With five vases the four of
    // 13002 set the limit at 2; with fewer the vases do.
    for (const auto& [vases, maximum] : {std::pair{0, 0}, {1, 1}, {5, 2}}) {
        Hold(10402, vases);
        EXPECT_EQ(Slot().GetMaxMakeCount(14002), maximum);
    }

    // Three is one over the maximum, zero is no batch, and good 0 doesn't exist. None of these may
    // touch the stock: the counts below show a single batch taken.
    for (const auto& [good, count] : {std::pair{14002, 3}, {14002, 0}, {0, 1}})
        EXPECT_FALSE(Slot().OnStartMakeVaseGoodCall(good, count));
    EXPECT_TRUE(Slot().OnStartMakeVaseGoodCall(14002, 1));
    EXPECT_FALSE(Slot().OnStartMakeVaseGoodCall(14002, 1));
    EXPECT_THAT((std::array{Held(10402), Held(13001), Held(13002), Held(13003)}), ElementsAre(4, 5, 2, 8));
}

TEST_F(Making, StartUpGoesOnFromWhatWasSaved) {
    // The launch is at 12:00:00. From 11:57:30 there have passed 150 of 180 seconds, which leaves
    // 30; from 11:57:00 the time is exactly up. A start in the future or an unreadable timer
    // begins again in full. Finished goods need no timer, and a slot with an unknown good is
    // removed.
    const struct {
        const char *slot, *timer, *slotAfter, *timerAfter;
        int secondsLeft;
    } cases[] = {
        {"1_14000_3", "180_2031-03-10-11-57-30", "1_14000_3", "180_2031-03-10-11-57-30", 30},
        {"1_14000_3", "180_2031-03-10-11-57-00", "2_14000_3", "0_0", 0},
        {"1_14000_3", "180_2031-03-10-13-00-00", "1_14000_3", "180_2031-03-10-12-00-00", 180},
        {"1_14000_3", "soon", "1_14000_3", "180_2031-03-10-12-00-00", 180},
        {"2_14000_3", "180_2031-03-10-11-59-00", "2_14000_3", "0_0", 0},
        {"1_77_3", "180_2031-03-10-11-59-00", "<none>", "0_0", 0},
        {"2_0_0", "0_0", "<none>", "0_0", 0},
    };
    for (const auto& saved : cases) {
        SCOPED_TRACE(JoinFields(saved.slot, "", saved.timer));
        SetEntry(kSlot, saved.slot);
        SetEntry(kTimer, saved.timer);
        Launch();
        EXPECT_EQ(Entry(kSlot), saved.slotAfter);
        EXPECT_EQ(Entry(kTimer), saved.timerAfter);
        EXPECT_EQ(Slot().GetSecondsLeft(), saved.secondsLeft);
        Quit();
    }
}

TEST_F(Making, GemsFinishItAndAreTakenOnce) {
    LaunchWithToasts();
    StartThree();
    // Thirty gems don't cover the full 180 seconds, so nothing is taken and the making goes on.
    Hold(kGems, 30);
    Slot().SpeedUpByGems();
    EXPECT_THAT(toasts, ElementsAre("few gems"));
    EXPECT_EQ(Entry(kSlot), "1_14000_3");

    // The price falls with the time left: two gems at six seconds, one at five. The second call
    // finds the goods finished and takes nothing, hence 29.
    Pause(174);
    EXPECT_EQ(Slot().GetSpeedUpPrice(), 2);
    Wait(1);
    Slot().SpeedUpByGems();
    Slot().SpeedUpByGems();
    EXPECT_EQ(Held(kGems), 29);
    EXPECT_EQ(Entry(kSlot), "2_14000_3");
    EXPECT_EQ(Entry(kTimer), "0_0");
}

TEST_F(Making, AVideoFinishesItOnlyWhenWatched) {
    device.host.bridgeOn = true;
    LaunchWithToasts();
    StartThree();
    // Without a video the request ends at once with a toast. The next request does start one, but
    // breaking it off leaves the slot unchanged.
    device.host.hasVideo = false;
    Slot().SpeedUpByVideo();
    device.host.hasVideo = true;
    Slot().SpeedUpByVideo();
    EndVideo(false);
    EXPECT_THAT(toasts, ElementsAre("no video", "not watched"));
    EXPECT_EQ(Entry(kSlot), "1_14000_3");

    Slot().SpeedUpByVideo();
    EndVideo(true);
    EXPECT_EQ(Entry(kSlot), "2_14000_3");
}

TEST_F(Making, AVideoThatEndsAfterTheCollectionChangesNothing) {
    device.host.bridgeOn = true;
    Launch();
    StartThree();
    Slot().SpeedUpByVideo();
    // The goods finish by themselves while the video still runs. Its late result meets an empty
    // slot, which must not turn into a finished one.
    Pause(200);
    ASSERT_TRUE(Slot().OnVaseGoodMakeCollectClickCall());
    EndVideo(true);
    EXPECT_EQ(Entry(kSlot), "0_0_0");
}

} // namespace
} // namespace posy
