// What the rules silently assume of flowers, levels, plots, vases, shops and exploration.
#include "content/tables.h"

#include <set>

namespace posy::content {
namespace {

// Every pet map needs a trip for each level from 1 to this one. It is also the starting value when
// the lowest JSLV is sought, so the result of that search can never lie above 30.
constexpr int kTopLevel = 30;
// A flower of this quality must fill ItmeLv even when it is not locked, and must have a source of
// seedlings.
constexpr int kGoldQuality = 6;

// The first number is the currency and the second the amount, which is not checked: {2, 500}
// passes, {4, 10} and {2} fail. The size is tested first, so a shorter list is never indexed.
bool IsPrice(const Ints& price) {
    return price.size() == 2 && (price[0] == 2 || price[0] == 3);
}

/// The goods of a tab of the item shop, which shows only its first group.
Ints GoodsOfTab(int tab) {
    Ints goods;
    // A tab without a group makes at(0) throw, so the test that asked fails instead of seeing an
    // empty shop.
    for (const Row& row : Where("ShopGroup", "GroupId", RowOf("ShopConfig", tab).Heads("GroupIdsStr").at(0)))
        goods.push_back(row.Int("GoodsId"));
    return goods;
}

// A task reward counts when its third number is 2: {13002, 5, 2} gives seedlings of 13002, {13002,
// 5, 1} does not. In the shop, a row with GoodsType 2 counts whatever its group, unlike in
// GoodsOfTab, which reads one group.
bool HasSeedlingSource(int flowerId) {
    const auto gives = [&](const Row& task) {
        // The id is compared first, so a reward line of two numbers for another item is never
        // asked for a third.
        return std::ranges::any_of(task.Entries("RewardItemsStr"),
                                   [&](const Ints& line) { return line[0] == flowerId && line.at(2) == 2; });
    };
    const auto sells = [&](const Row& good) { return good.Int("GoodsId") == flowerId; };
    return std::ranges::any_of(Table("TaskConfig"), gives) ||
           std::ranges::any_of(Where("ShopGroup", "GoodsType", 2), sells);
}

TEST(GardenContent, AFlowersRowsAgree) {
    for (const Row& flower : Table("GeneLab")) {
        const Row item = RowOf("ItemConfig", flower.Id());
        const int quality = flower.Int("Quality");
        item.Expect(item.Int("Type") == 102, "Type", "a flower is of kind 102");
        item.Expect(item.Int("Quality") == quality, "Quality", "it is the flower's");
        // ItmeLv may stay empty only for a flower that is neither locked nor gold; either property
        // alone makes it required.
        item.Expect(item.Has("ItmeLv") || (!flower.Has("DefaultLockState") && quality != kGoldQuality), "ItmeLv",
                    "orders must not ask for a locked or gold flower from the start");
        item.Expect(item.Int("ItmeLv") >= flower.Int("UnlockLv"), "ItmeLv",
                    "orders must not ask for it before it opens");
        flower.Expect(flower.Int("DefaultLockState") <= 1, "DefaultLockState", "it is 0 or 1");
        // From quality 5 up, MaxLv has to be exactly 1; below that it is free.
        flower.Expect(flower.Int("MaxLv") == 1 || quality <= 4, "MaxLv", "only qualities 1 to 4 have more stars");
        flower.Expect(quality != kGoldQuality || HasSeedlingSource(flower.Id()), "Quality",
                      "gold seedlings are given or sold");
        for (int star = 1; star <= flower.Int("MaxLv"); ++star) {
            // The key is the flower's id with the star appended as a digit: star 3 of 13002 is row
            // 130023. This holds for up to nine stars, since a tenth would give 130030, which
            // falls in the range of 13003.
            const Row growth = RowOf("Cultivation", flower.Id() * 10 + star);
            growth.Expect(growth.Int("FlowerId") == flower.Id(), "FlowerId", "it agrees with the id");
            growth.Expect(growth.Int("CultivateLv") == star, "CultivateLv", "it agrees with the id");
            for (const char* time : {"CultivateTime", "GrowthTime"})
                growth.Expect(growth.Int(time) >= 1000, time, "it is in milliseconds");
        }
    }
    // The loop has shown that each flower has an item of kind 102. Equal counts add the reverse:
    // no item of that kind lacks a flower.
    EXPECT_EQ(Where("ItemConfig", "Type", 102).size(), Table("GeneLab").size());
    const Row marketFlower = RowOf("GeneLab", 13002);
    marketFlower.Expect(!marketFlower.Has("DefaultLockState"), "DefaultLockState",
                        "the market's first order asks for it");
    EXPECT_GE(Where("GeneLab", "DefaultLockState", 0).size(), 2u) << "The order board needs another open flower";
}

TEST(GardenContent, LevelsRiseAndTheirRewardsFitThePopup) {
    // Holds what level 1 must have, then the maximum of the row before, so the rows are compared
    // in table order.
    int energy = 5;
    for (const Row& level : Table("PlayerLvUp")) {
        for (const char* column : {"NeedExp", "EnergyAddDisTime"})
            level.Expect(level.Int(column) > 0, column, "it is above 0");
        const int maxEnergy = level.Int("MaxEnergyNum");
        level.Expect(level.Id() == 1 ? maxEnergy == energy : maxEnergy >= energy, "MaxEnergyNum",
                     "it starts at 5 and never falls");
        energy = maxEnergy;
        // Has adds 0 or 1, so Gem and Coin take one line each whatever their amount. A level that
        // gives both has room for two entries in RewardItem.
        level.Expect(level.Has("Gem") + level.Has("Coin") + level.Entries("RewardItem").size() <= 4, "RewardItem",
                     "four lines at most");
        for (const Ints& line : level.Entries("RewardItem"))
            level.Expect(line.size() == 2, "RewardItem", "an item and its count: a level-up gives no seedlings");
    }
}

TEST(GardenContent, PlotsOpenInOrderAndEachTaskBelongsToOnePlot) {
    // Shared by all plots, so that a task listed by a second plot is noticed.
    std::set<int> tasks;
    // Turns true at the first locked plot and stays so.
    bool pastOpenPlots = false;
    for (const Row& plot : Table("LandLvUp")) {
        const bool isOpen = !plot.Has("DefaultLockState");
        // An open plot must not follow a locked one, and a locked plot needs an id above 16003.
        // With 16001 to 16003 open and 16004 locked, an open 16005 fails; so does a locked 16003.
        plot.Expect(isOpen ? !pastOpenPlots : plot.Id() > 16003, "DefaultLockState",
                    "three or more open plots run from the first");
        pastOpenPlots |= !isOpen;
        plot.Expect(plot.Int("Group") >= 1 && plot.Int("Group") <= 10, "Group", "it is 1 to 10");
        // A plot without conditions skips this loop and needs no task.
        for (const int taskId : plot.Numbers("AdditionalConditions")) {
            const Row task = RowOf("TaskConfig", taskId);
            // The insert reports false for a task seen before, whether another plot or this one
            // listed it. It runs only for type 9, so a task of the wrong type is not recorded.
            plot.Expect(task.Int("TaskType") == 9 && tasks.insert(taskId).second, "AdditionalConditions",
                        "a land task of its own");
            // The levels must be equal, so moving a plot to another level means moving its tasks
            // too.
            task.Expect(task.Numbers("NeedLvStr").at(0) == plot.Int("UnlockLv"), "NeedLvStr",
                        "it starts at its plot's level");
        }
    }
    for (const Row& pen : Table("Flowerpot"))
        pen.Expect(IsPrice(pen.Numbers("NeedItemType")), "NeedItemType", "it is a price in gold or diamonds");
}

TEST(GardenContent, EveryCombinationOfAVasesFlowersIsOneGood) {
    // The vase with this id is the one exempted below from being on sale, and the first good is
    // made in it.
    EXPECT_EQ(Table("Vase").front().Id(), 10401);
    for (const Row& vase : Table("Vase")) {
        const Row item = RowOf("ItemConfig", vase.Id());
        item.Expect(item.Int("Type") == 104, "Type", "a vase is of kind 104");
        vase.Expect(vase.Int("NeedFlowerNum") >= 1, "NeedFlowerNum", "it is at least 1");
        vase.Expect(vase.Int("MakeTime") >= 1000, "MakeTime", "it is in milliseconds");
        vase.Expect(vase.Id() == 10401 || Contains(GoodsOfTab(1002), vase.Id()), "VaseID", "the shop sells it");

        // One set serves all three lists, so a flower repeated within a list fails as well as one
        // shared between two.
        std::set<int> flowers;
        // The product of the list lengths: lists of 2, 3 and 2 flowers ask for 12 goods. An empty
        // list makes it 0, and then the vase may have no goods.
        std::size_t combinations = 1;
        for (const char* part : {"FlowerIds1", "FlowerIds2", "FlowerIds3"}) {
            combinations *= vase.Numbers(part).size();
            for (const int flower : vase.Numbers(part))
                vase.Expect(flowers.insert(flower).second, part, "the three lists share no flower");
        }
        // Holds the picks in the order of the three parts. As each pick must come from its own
        // list and no triple may repeat, a size equal to the product means that no combination is
        // missing.
        std::set<Ints> made;
        for (const Row& good : Where("VaseGoods", "VaseId", vase.Id())) {
            Ints picks;
            for (const std::string part : {"1", "2", "3"}) {
                picks.push_back(good.Int("FlowerId" + part));
                good.Expect(Contains(vase.Numbers("FlowerIds" + part), picks.back()), "FlowerId" + part,
                            "the vase offers it");
            }
            good.Expect(made.insert(picks).second, "ID", "no other good has these flowers");
        }
        vase.Expect(made.size() == combinations, "VaseID", "every combination is a good");
    }
}

TEST(GardenContent, CustomersFindGoodsOfEveryQualityAndTheFirstCanBeMade) {
    for (const Row& good : Table("VaseGoods")) {
        const Row item = RowOf("ItemConfig", good.Id());
        item.Expect(item.Int("Type") == 103, "Type", "a good is of kind 103");
        item.Expect(item.Int("Quality") == good.Int("Quality"), "Quality", "it is the good's");
        good.Expect(good.Int("Quality") >= 1 && good.Int("Quality") <= 5, "Quality", "customers ask for 1 to 5");
    }
    // The loop above only bounds the qualities; this one makes sure that none of the five is left
    // without goods.
    for (int quality = 1; quality <= 5; ++quality)
        EXPECT_FALSE(Where("VaseGoods", "Quality", quality).empty()) << "No good has quality " << quality;
    // This good ties the tables together: its vase must be 10401, its quality 1, and none of its
    // three flowers may have a DefaultLockState.
    const Row first = RowOf("VaseGoods", 14000);
    first.Expect(first.Int("VaseId") == 10401 && first.Int("Quality") == 1, "VaseId",
                 "the guide makes it in the free vase");
    for (const char* part : {"FlowerId1", "FlowerId2", "FlowerId3"})
        first.Expect(!RowOf("GeneLab", first.Int(part)).Has("DefaultLockState"), part, "it is a starting flower");
    for (const char* role : {"IsFlowerOrderNpc", "IsVaseOrderNpc"})
        EXPECT_FALSE(Where("NPCData", role, 1).empty()) << role;
}

TEST(GardenContent, TheShopSellsWhatStarsAndTheLabNeed) {
    for (const int material : {10200, 10201, 10202, 10214}) {
        const Row item = RowOf("ItemConfig", material);
        item.Expect(item.Int("Type") == 101 && Contains(GoodsOfTab(1003), material), "Type",
                    "kind 101, on sale in tab 1003");
    }
    for (const Row& flower : Table("GeneLab")) {
        for (const char* need : {"UnlockItem1", "UnlockItem2", "UnlockItem3"}) {
            // An unlock item that is itself a flower needs no shop entry. Anything else must be in
            // the first group of tab 1001, the only one that GoodsOfTab reads.
            for (const int item : flower.Heads(need))
                flower.Expect(HasRow("GeneLab", item) || Contains(GoodsOfTab(1001), item), need,
                              "a flower, or on sale in tab 1001");
        }
    }
    for (const Row& good : Table("ShopGroup")) {
        // The value 2 is also what HasSeedlingSource looks for when it asks whether the shop sells
        // a flower's seedlings.
        good.Expect(Contains({1, 2}, good.Int("GoodsType")), "GoodsType", "it is 1 or 2");
        good.Expect(IsPrice(good.Numbers("Price")), "Price", "it is in gold or diamonds");
    }
    // True while a half-width pack waits for its neighbour. Half, half, full passes: the flag goes
    // true, false, false. Half, full fails at the full pack.
    bool rowIsHalfFull = false;
    for (const Row& pack : Table("Recharge")) {
        const bool isHalfWidth = pack.Int("ImgType") == 1;
        pack.Expect(isHalfWidth || !rowIsHalfFull, "ImgType", "half-width packs come in pairs");
        rowIsHalfFull = isHalfWidth && !rowIsHalfFull;
    }
    // The loop complains only when a full-width pack follows, so a lone half-width pack at the end
    // has to be caught here.
    EXPECT_FALSE(rowIsHalfFull) << "Recharge ends with half a row";
}

TEST(GardenContent, EveryPetMapHasATripAtEveryLevel) {
    for (int map = 1; map <= 5; ++map) {
        // A multiset counts how many trips cover a level, so overlaps show as well as gaps: trips
        // for 1 to 10 and 10 to 20 count level 10 twice and fail.
        std::multiset<int> levels;
        for (const Row& trip : Where("PetExplore", "ExploreType", map)) {
            trip.Expect(trip.Id() % 10 == map, "ExploreId", "its last digit is the map");
            trip.Expect(trip.Has("RewardVase"), "RewardVase", "every trip finds a vase");
            // Fewer than five means at most four items, and the vase makes the fifth.
            trip.Expect(trip.Entries("RewardItem").size() < 5, "RewardItem",
                        "the popup shows five items, the vase too");
            // Both limits belong to the range. Levels above kTopLevel may be covered, but nothing
            // checks them.
            for (int level = trip.Numbers("LimitLv").at(0); level <= trip.Numbers("LimitLv").at(1); ++level)
                levels.insert(level);
        }
        for (int level = 1; level <= kTopLevel; ++level)
            EXPECT_EQ(levels.count(level), 1u) << "PetExplore, map " << map << ", level " << level;
    }
    for (const Row& place : Table("Exploreseed")) {
        // Currencies appear here as item ids, not as the 2 and 3 that IsPrice expects.
        place.Expect(Contains({18001, 18002}, place.Heads("ExploreUse").at(0)), "ExploreUse",
                     "it is in gold or diamonds");
        for (const int reward : place.Heads("IconNum"))
            place.Expect(Contains({18001, 18002}, reward) || HasRow("GeneLab", reward), "IconNum",
                         "gold, diamonds or a flower");
    }
}

// A feature's opening plays a popup and starts a guide chain; the way to the island keeps out of their way.
TEST(GardenContent, TheFirstPlaceOpensOnALevelOfItsOwn) {
    // Becomes the lowest JSLV of the places; the rows may stand in any order.
    int firstLevel = kTopLevel;
    for (const Row& place : Table("Exploreseed"))
        firstLevel = std::min(firstLevel, place.Int("JSLV"));
    // Only rows with IsMain 1 are compared, and only a level equal to the first place's fails;
    // opening before or after it is fine.
    for (const Row& feature : Where("SystemOpen", "IsMain", 1))
        feature.Expect(feature.Int("UnlockLv") != firstLevel, "UnlockLv", "the first place opens at this level");
}

} // namespace
} // namespace posy::content
