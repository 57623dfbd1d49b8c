/*
 * Checks the sale desks: a batch of vases leaves the stock, sells for a set time and then waits
 * until its gold is collected. A desk is saved across four parallel entries plus a timer, and the
 * tests compare these after waiting, restarting or changing the clock. States run from 0 for free
 * through 1 for selling to 2 for sold out, and back to 0 on collection.
 */
#include "shop/rules/flower_shop_sale_desk_mgr.h"
#include "shop_test.h"

namespace posy {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using State = FlowerShopVaseSaleDeskState;

// State, vase, count and price of a desk stand at the same position in the four entries. Desk 2 is
// the second field of each.
const std::array<std::string, 4> kKeys{"DS_FlowerShopVaseSaleDeskStateData", "DS_FlowerShopVaseSaleDeskVaseIdData",
                                       "DS_FlowerShopVaseSaleDeskVaseCountData",
                                       "DS_FlowerShopVaseSaleDeskVasePriceData"};
const std::string kTimer = "DS_TimerDataDate_FlowerShopDeskTimer2_2";

class SaleDesks : public ShopTest {
protected:
    static FlowerShopSaleDeskMgr& Desks() { return FlowerShopSaleDeskMgr::Inst(); }
    static int SecondsLeft() { return Desks().GetFlowerShopDeskTimerByDeskTag(2)->GetTimerCurTimeIntCount(); }
    std::vector<std::string> Entries() { return {Entry(kKeys[0]), Entry(kKeys[1]), Entry(kKeys[2]), Entry(kKeys[3])}; }

    /// On the second desk, for 900 seconds and 120 gold.
    static void SellThree() {
        Hold(14000, 9);
        ASSERT_TRUE(Desks().OnDeskStartSaleCall(2, 14000, 3));
    }
};

TEST_F(SaleDesks, ABatchSellsAndPaysOnce) {
    Launch();
    std::vector<int> changed;
    Desks().deskChanged.Add(*this, [&](int tag) { changed.push_back(tag); });
    SellThree();
    EXPECT_THAT(Entries(), ElementsAre("0_1_0_0_0_0", "0_14000_0_0_0_0", "0_3_0_0_0_0", "0_120_0_0_0_0"));
    EXPECT_EQ(Entry(kTimer), "900_2031-03-10-12-00-00");
    // One second before the end the gold is still refused. The last second sets the state to 2 and
    // stops the timer, while vase, count and price stay until the collection.
    Pause(899);
    EXPECT_FALSE(Desks().OnDeskSaleOutCall(2));
    Wait(1);
    EXPECT_THAT(Entries(), ElementsAre("0_2_0_0_0_0", "0_14000_0_0_0_0", "0_3_0_0_0_0", "0_120_0_0_0_0"));
    EXPECT_EQ(Entry(kTimer), "0_0");

    EXPECT_TRUE(Desks().OnDeskSaleOutCall(2));
    EXPECT_FALSE(Desks().OnDeskSaleOutCall(2));
    EXPECT_EQ(Held(kGold), 220);
    EXPECT_THAT(Entries(), Each("0_0_0_0_0_0"));
    // One call each for the start, the end of the sale and the collection; the refused collections
    // report nothing.
    EXPECT_THAT(changed, ElementsAre(2, 2, 2));
}

TEST_F(SaleDesks, ARefusedSaleTakesNothing) {
    Launch();
    SellThree();
    Hold(14002, 2);
    EXPECT_FALSE(Desks().OnDeskStartSaleCall(2, 14000, 1)) << "the desk is in use";
    // Six vases are left of the nine, so it is the limit of the desk that refuses here and not the
    // stock.
    EXPECT_FALSE(Desks().OnDeskStartSaleCall(1, 14000, 6)) << "more than a desk takes";
    EXPECT_FALSE(Desks().OnDeskStartSaleCall(1, 14002, 3)) << "more than is held";
    EXPECT_FALSE(Desks().OnDeskStartSaleCall(1, 14002, 0));
    EXPECT_EQ(Held(14000), 6);
    EXPECT_THAT(Desks().GetHeldVaseGoodIds(), ElementsAre(14000, 14002));
}

TEST_F(SaleDesks, TimeAwayCountsAndAClockSetBackStartsOver) {
    Launch();
    SellThree();
    Restart(300);
    EXPECT_EQ(SecondsLeft(), 600);
    // The clock goes from 12:05 back to 11:00, before the saved start of 12:00. The sale then
    // begins anew at 11:00 with its full 900 seconds, instead of waiting for the clock to catch
    // up.
    Restart(-3900);
    EXPECT_EQ(Entry(kTimer), "900_2031-03-10-11-00-00");
    Restart(3 * kSecondsPerDay);
    EXPECT_EQ(Desks().GetDeskStateByDeskTag(2), State::SellOut);
}

// The wall clock jumps an hour at the changes of summer time; a sale goes by the time that really passes, whether
// the game ticks through the change or is closed over it.
TEST_F(SaleDesks, ASaleTakesRealTimeAcrossAChangeOfSummerTime) {
    device.timeZone.Set("Europe/Berlin");
    // A sale takes 900 seconds, so 600 leave 300 and 1800 end it. In the autumn rows the wall
    // clock reads earlier at the return than at the start, which must not be taken for a clock set
    // back.
    const struct {
        const char* start;
        bool isOpen;
        double seconds;
        int left; ///< 0 for sold out.
    } cases[] = {
        {"2031-03-30-01-50-00", false, 600, 300}, // Closed at 01:50, back at 03:00.
        {"2031-03-30-01-50-00", true, 600, 300},
        {"2031-10-26-02-55-00", false, 600, 300}, // Back at 02:05, the second time round.
        {"2031-10-26-02-40-00", false, 1800, 0},  // Back at 02:10.
        {"2031-10-26-02-40-00", true, 1800, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.start, each.isOpen ? "open" : "closed"));
        SetClock(each.start);
        Launch();
        SellThree();
        if (each.isOpen)
            Wait(each.seconds);
        Restart(each.isOpen ? 0 : each.seconds);
        if (each.left) {
            EXPECT_EQ(SecondsLeft(), each.left);
            // The saved start remains the local time at which the sale began; the change of time
            // doesn't rewrite it.
            EXPECT_EQ(Entry(kTimer), fmt::format("900_{}", each.start));
        } else {
            EXPECT_EQ(Desks().GetDeskStateByDeskTag(2), State::SellOut);
            EXPECT_TRUE(Desks().OnDeskSaleOutCall(2));
        }
        Quit();
        // Some cases leave desk 2 selling. Clearing the entries after the game has quit frees it
        // for the next case.
        for (const std::string& key : kKeys)
            SetEntry(key, "0_0_0_0_0_0");
    }
}

TEST_F(SaleDesks, ABrokenEntryNeitherBlocksTheDeskNorLosesItsGold) {
    // The price entry is left out, as it is what the payment of 120 rests on. The value 77 fits
    // neither a state, a vase nor a count, and the text is no valid timer either.
    for (const std::string& key : {kKeys[0], kKeys[1], kKeys[2], kTimer}) {
        SCOPED_TRACE(key);
        Launch();
        // The save lives on between the passes, so the gold of the previous one has to go first.
        Hold(kGold, 0);
        SellThree();
        SetEntry(key, "0_77_0_0_0_0");
        Restart();
        // A whole sale time is waited, which is enough even if the timer had to start over.
        Pause(900);
        EXPECT_TRUE(Desks().OnDeskSaleOutCall(2));
        EXPECT_EQ(Held(kGold), 120);
        Quit();
        EXPECT_THAT(device.Store().RejectedKeys(), ::testing::Contains(key));
    }
}

} // namespace
} // namespace posy
