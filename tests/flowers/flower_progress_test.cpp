/*
 * Checks which flowers the player has unlocked, may unlock, may plant and may raise by a star.
 * FlowerUnlockAndStarMgr answers from three sources: saved lock states and stars, the player's
 * level, and the seedlings and items held. The seedable list is saved as an entry of its own
 * beside the lock states, so the tests also cover how the two are kept in step and how the list is
 * rebuilt.
 */
#include "economy/rules/item_mgr.h"
#include "economy/rules/player_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "framework/data/saved_string.h"
#include "land/rules/flower_seedling_mgr.h"
#include "support/rules_test.h"
#include "tasks/rules/features/system_open_mgr.h"

namespace posy {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::string kSeedableKey = "DS_CanSeedFlowerIds";

FlowerUnlockAndStarMgr& Flowers() {
    return FlowerUnlockAndStarMgr::Inst();
}

void GiveSeedlings(int flowerId, int starLv, int num) {
    FlowerSeedlingMgr::Inst().AddFlowerSeedingNumByFlowerIdAndFlowerStarLv(flowerId, starLv, num);
}

// Adds experience in small steps, as the amount needed per level is left to the tables. The level
// must be one the player can reach, or the loop does not end.
void ReachLevel(int level) {
    while (PlayerMgr::Inst().PlayerLv() < level)
        PlayerMgr::Inst().AddPlyerExp(10, false);
}

using FlowerProgress = RulesTest;

TEST_F(FlowerProgress, FlowersMoveFromLockedToUnlocked) {
    Launch();
    EXPECT_EQ(Entry(kSeedableKey), "13001_13002");
    EXPECT_EQ(Flowers().GetFlowerUnlockState(13004), FlowerUnlockState::Locked);
    ReachLevel(5);
    EXPECT_THAT(Flowers().GetCanUnlockFlowerIds(), ElementsAre(13003, 13004));

    // Flowers are unlocked out of order, one twice, one that is already open and one id that is an
    // item. Just the first two calls add to the list.
    for (const int flowerId : {13004, 13003, 13003, 13001, 10200})
        Flowers().UnlockFlower(flowerId);
    EXPECT_EQ(Entry(kSeedableKey), "13001_13002_13004_13003");
    // The entry stores a lock, so 0 means unlocked.
    EXPECT_EQ(Entry("DS_FlowerLockState13003"), "0");
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Flowers().GetUnlockFlowerIds(), ElementsAre(13001, 13002, 13003, 13004));
        // This list keeps the order of unlocking, unlike the one above, which is sorted by id. The
        // second pass checks both after a restart.
        EXPECT_THAT(Flowers().GetCanBeSeededUnlockFlowerIds(), ElementsAre(13001, 13002, 13004, 13003));
        EXPECT_THAT(Flowers().GetCanUnlockFlowerIds(), IsEmpty());
        Restart();
    }
}

TEST_F(FlowerProgress, ALostSeedableListIsRebuiltFromTheLockStates) {
    SetEntry("DS_FlowerLockState13004", 0);
    // One bad part discards the whole saved list: a word, an unknown id or a trailing separator.
    // The new list holds the two flowers open by default and 13004, whose lock entry was set
    // above.
    for (const char* saved : {"13001_roses", "13001_19999", "13001_", ""}) {
        SetEntry(kSeedableKey, saved);
        Launch();
        EXPECT_EQ(Entry(kSeedableKey), "13001_13002_13004") << "from " << saved;
        Quit();
    }
}

TEST_F(FlowerProgress, ThePickerListsTheGreenhousesFlowersOnlyOnceItIsOpen) {
    Launch();
    GiveSeedlings(13004, 1, 1);
    GiveSeedlings(13002, 2, 1);
    // Seedlings in hand are enough to be listed, whatever their star and even though 13004 is
    // still locked.
    EXPECT_THAT(Flowers().GetCanBeSeededFlowerIds(), ElementsAre(13002, 13004));
    ReachLevel(2);
    SystemOpenMgr::Inst().OnSystemOpenAnimPlayerOverCall(SystemTypeEnum::Cultivate);
    // With the greenhouse open, 13001 joins without a seedling, and 13002 is still listed once.
    EXPECT_THAT(Flowers().GetCanBeSeededFlowerIds(), ElementsAre(13001, 13002, 13004));
    EXPECT_THAT(Flowers().GetCanBeSeededAndNameAccordStrFlowerIds("SUN 雏"), ElementsAre(13002, 13004));
}

TEST_F(FlowerProgress, AGoldFlowerIsPlantedButNeverOfferedForUnlocking) {
    // Quality 6 marks the gold flowers here. 13001 is open by default, so it can be planted but is
    // missing from the unlocked ones; 13003 starts locked, yet is not offered for unlocking.
    SetTable("GeneLab", R"([{"FlowerId": 13001, "Quality": 6}, {"FlowerId": 13002, "Quality": 2},
        {"FlowerId": 13003, "Quality": 6, "DefaultLockState": 1}, {"FlowerId": 13004, "Quality": 1}])");
    Launch();
    // The starting list is ordered by quality, 1, 2 and 6, and not by id.
    EXPECT_EQ(Entry(kSeedableKey), "13004_13002_13001");
    EXPECT_THAT(Flowers().GetUnlockFlowerIds(), ElementsAre(13004, 13002));
    EXPECT_THAT(Flowers().GetCanUnlockFlowerIds(), IsEmpty());
    GiveSeedlings(13003, 1, 1);
    GiveSeedlings(13001, 1, 1);
    EXPECT_THAT(Flowers().GetCanBeSeededFlowerIds(), ElementsAre(13001, 13003));
}

TEST_F(FlowerProgress, AnUnlockNeedsAllOfItsPrice) {
    const struct {
        int seedlings, materials, gold;
        bool isMet;
    } cases[] = {{2, 2, 150, true}, {1, 2, 150, false}, {2, 1, 150, false}, {2, 2, 149, false}};
    // A seedling of 13001 with star 4 is held in all cases. It does not stand in for one with star
    // 1, or the second case would be met.
    SetEntry("DS_FlowerSeedingNum130014", 1);
    for (const auto& held : cases) {
        SetEntry("DS_FlowerSeedingNum130011", held.seedlings);
        SetEntry("DS_ItemHaveCount10200", held.materials);
        SetEntry("DS_ItemHaveCount10000", held.gold);
        Launch();
        EXPECT_EQ(Flowers().FlowerSeedIsMeetUnlockConditon(13003), held.isMet)
            << JoinFields(held.seedlings, held.materials, held.gold);
        Quit();
    }
}

TEST_F(FlowerProgress, AStarNeedsItsMaterialsAndRoomToGrow) {
    Launch();
    ItemMgr& items = ItemMgr::Inst();
    items.SetItemHaveCountByItemId(10200, 4);
    EXPECT_FALSE(Flowers().IsHaveCanStarUpSeed(0));
    items.SetItemHaveCountByItemId(10200, 5);
    EXPECT_TRUE(Flowers().IsHaveCanStarUpSeed(1));
    EXPECT_FALSE(Flowers().IsHaveCanStarUpSeed(2)) << "those of quality 2 are locked";

    Flowers().SetFlowerStarLv(13001, 2);
    Flowers().SetFlowerStarLv(13002, 2);
    EXPECT_EQ(Entry("DS_FlowerStarLv13001"), "2");
    items.SetItemHaveCountByItemId(10201, 10);
    // The next star of 13001 needs a second material as well: ten of 10201 do not do without five
    // of 10214.
    EXPECT_FALSE(Flowers().IsFlowerCanStarUp(13001, 0));
    items.SetItemHaveCountByItemId(10214, 5);
    Restart();
    EXPECT_TRUE(Flowers().IsFlowerCanStarUp(13001, 0));
    // Both flowers have star 2, but the last star differs between flowers, so having the materials
    // is not enough.
    EXPECT_FALSE(Flowers().IsFlowerCanStarUp(13002, 0)) << "it has its last star";
}

} // namespace
} // namespace posy
