/*
 * Covers what the player owns: item counts, gold, diamonds, energy and experience, the item tables
 * behind them, and the shop that charges for goods. Most tests prepare saved entries or tables,
 * launch the game, act through the managers and compare the saved text, so they fix both the rules
 * and the save format. Gold has two ways in, ItemMgr under item 10000 and PlayerMgr, and both work
 * on one count. Entries and tables are set before the launch or restart that reads them.
 */
#include "economy/rules/item_config_mgr.h"
#include "economy/rules/shops/base_shop_mgr.h"
#include "economy/rules/shops/shop_config.h"
#include "economy_test.h"
#include "framework/data/config_mgr.h"
#include "land/rules/flower_seedling_mgr.h"
#include "runtime/core/resources.h"
#include "tasks/rules/features/system_type.h"

namespace posy {
namespace {

using Wallet = EconomyTest;
using enum ItemTypeEnum;

TEST_F(Wallet, CountsStopAtBothEndsAndSurviveARestart) {
    Launch();
    ItemMgr& items = ItemMgr::Inst();
    EXPECT_EQ(Player().GetPlayerGoldCount(), 100);
    // Adding nothing returns 0, not the count, which is 100 here. Other calls return the new
    // count, so a caller must not take this result for the balance.
    EXPECT_EQ(items.AddItemHaveCountByItemId(10000, 0), 0);
    items.SetItemHaveCountByItemId(10000, 100);
    // Setting the count it already has writes no entry.
    EXPECT_EQ(Entry(kGoldKey), "<none>");

    EXPECT_EQ(items.AddItemHaveCountByItemId(10000, -500), 0);
    EXPECT_EQ(Entry(kGoldKey), "0");
    items.AddItemHaveCountByItemId(10200, kMaxCount);
    EXPECT_EQ(items.AddItemHaveCountByItemId(10200, 7), kMaxCount);
    EXPECT_EQ(items.AddItemHaveCountByItemId(777, 7), 0);
    EXPECT_EQ(Entry("DS_ItemHaveCount777"), "<none>");

    Restart();
    // A saved 0 differs from a missing entry: the starting 100 is not handed out again.
    EXPECT_EQ(Player().GetPlayerGoldCount(), 0);
    EXPECT_EQ(ItemMgr::Inst().GetItemHaveCountByItemId(10200), kMaxCount);
}

TEST_F(Wallet, BadEntriesReadAsNeverWritten) {
    SetEntry(kGoldKey, -4);
    SetEntry("DS_PlayerLvAndExp", "31_0");
    Launch();
    EXPECT_EQ(Player().GetPlayerGoldCount(), 100);
    EXPECT_EQ(Player().PlayerLv(), 1);
    Quit();
    // ElementsAre compares in order, so the level entry must be refused before the gold one. Level
    // 31 and a negative count both fall back to the starting values.
    EXPECT_THAT(device.Store().RejectedKeys(), ElementsAre("DS_PlayerLvAndExp", kGoldKey));
}

TEST_F(Wallet, TheHudIsRedrawnOnlyOnRequest) {
    Launch();
    HudSpy hud;
    Player().AddPlayerGoldCount(500, SystemTypeEnum::VaseGood, false);
    Player().AddPlyerExp(30, false);
    // A change of 0 draws nothing, even with the redraw asked for.
    Player().AddPlayerEnergyCount(0, true);
    EXPECT_THAT(hud.drawn, IsEmpty());

    Player().AddPlayerDiamondCount(-3, true);
    Player().AddPlayerEnergyCount(-2, true);
    for (const ItemTypeEnum type : {Gold, FlowerType, Exp})
        Player().RefreshPlayerWeathShowByItemType(type);
    // Five requests give four texts, as FlowerType has nothing to draw. Taking 3 diamonds from
    // none stops at 0, energy falls from 5 to 3, and gold shows the 500 added silently earlier.
    EXPECT_THAT(hud.drawn, ElementsAre("0", "3/5", "600", "30/100"));
    // The fill starts at the given 0.5 and shares out the rest by progress: 0.5 + 0.5 * 30 / 100 =
    // 0.65.
    EXPECT_FLOAT_EQ(Player().GetExpFill(0.5f), 0.65f);
}

TEST_F(Wallet, ListsRiseByQualityLevelAndIdAndTheWarehouseFalls) {
    device.Boot();
    Resources::Inst().Override("Config/ItemConfig", R"([
        {"ID": 1, "Type": 101, "Quality": 2, "ItmeLv": 3}, {"ID": 2, "Type": 101, "Quality": 2, "ItmeLv": 1},
        {"ID": 4, "Type": 101, "Quality": 1, "ItmeLv": 9}, {"ID": 3, "Type": 101, "Quality": 1, "ItmeLv": 9},
        {"ID": 5, "Type": 104, "Quality": 2, "ItmeLv": 2}, {"ID": 6, "Type": 100}])");
    ConfigMgr::Load("Config/ItemConfig", &ItemConfigMgr::SetItemDataList);
    const ItemConfigMgr& items = ItemConfigMgr::Inst();
    EXPECT_THAT(items.GetItemIdsByItemType(NormalType), ElementsAre(3, 4, 2, 1));
    // No row above has the id 10001, so this list does not come from the table.
    EXPECT_THAT(items.GetItemIdsByItemType(Gem), ElementsAre(10001));
    // Items of types 101 and 104 are sorted together by falling quality, then level, then id: 1, 5
    // and 2 have quality 2 and levels 3, 2 and 1, while 4 and 3 tie on both and fall back on the
    // id.
    EXPECT_THAT(items.GetItemInWareIds(VaseType), ElementsAre(1, 5, 2, 4, 3));
    EXPECT_THAT(items.GetItemInWareIds(FuncType), IsEmpty());
}

TEST_F(Wallet, AnItemKeepsTheFirstTwoNumbersOfItsRecoupPriceAndTheFixedBuyingPrice) {
    // A single number is no pair, so "4" gives two zeros and not 4 and 0. Numbers past the second
    // are dropped.
    const std::pair<const char*, std::array<int, 2>> cases[] = {
        {"", {0, 0}}, {"null", {0, 0}}, {"4", {0, 0}}, {"3,7", {3, 7}}, {"[8,9,10]", {8, 9}}};
    for (const auto& [recoupPrice, expected] : cases) {
        SCOPED_TRACE(recoupPrice);
        SetTable("ItemConfig", fmt::format(R"([{{"ID": 10200, "Type": 101, "RecoupPrice": "{}"}}])", recoupPrice));
        Launch();
        const ItemData& item = *ItemConfigMgr::Inst().GetItemDataById(10200);
        EXPECT_EQ(item.RecoupPriceData, expected);
        EXPECT_EQ(item.BuyPriceData, (std::array{2, 5}));
        Quit();
    }
}

TEST_F(Wallet, TasksMayAskForLockedFlowersOnceTheLabIsOpen) {
    std::vector<int> now, later;
    SetEntry("DS_PlayerLvAndExp", "3_0");
    Launch();
    EXPECT_THAT(ItemMgr::Inst().GetTypeItemIdsBetweenLvs(FlowerType, 1, 30, now, later), ElementsAre(13001, 13002));

    SetEntry("DS_SystemOpenState107", 1);
    Restart();
    EXPECT_THAT(ItemMgr::Inst().GetTypeItemIdsBetweenLvs(FlowerType, 2, 30, now, later), ElementsAre(13002, 13003));
    // The result is split in two: flowers the player can use now and those to come. The same
    // vectors went into the first call, yet nothing of it is left in them.
    EXPECT_THAT(now, ElementsAre(13002));
    EXPECT_THAT(later, ElementsAre(13003));
}

TEST_F(Wallet, TheItemShopChargesInFullOrNotAtAll) {
    SetEntry(kDiamondKey, 10);
    Launch();
    const auto buy = [](int id) { return BaseShopMgr::Buy(*ShopGroupConfigMgr::Inst().GetShopGroupDataById(id)); };
    const auto seedlings = [] { return FlowerSeedlingMgr::Inst().GetFlowerSeedingNumByFlowerIdAndStarLv(13001, 1); };
    const int seedlingsBefore = seedlings();

    using enum ShopBuyResult;
    // A braced list is evaluated from left to right, so the purchases happen in the order written.
    // The first takes the 100 gold and the third the 10 diamonds, which leaves the repeat of each
    // without money.
    EXPECT_THAT((std::vector{buy(1), buy(1), buy(2), buy(2), buy(3)}),
                ElementsAre(Bought, TooLittleGold, Bought, TooFewDiamonds, NotForSale));
    EXPECT_EQ(Entry(kGoldKey), "0");
    EXPECT_EQ(Entry(kDiamondKey), "0");
    EXPECT_EQ(Entry("DS_ItemHaveCount10200"), "2");
    EXPECT_EQ(Entry("DS_ItemHaveCount10203"), "<none>");
    EXPECT_EQ(seedlings(), seedlingsBefore + 5);
}

} // namespace
} // namespace posy
