/*
 * Checks the table of vase goods and the choice of the good that a customer asks for. Rows are
 * parsed and validated at launch, so a test sets its table and level before it. The choice depends
 * on what is unlocked and on the level; dictated random numbers make it repeatable, first the
 * quality and then the position among the candidates.
 */
#include "economy/rules/item_config_mgr.h"
#include "economy/rules/player_mgr.h"
#include "flowers/rules/flower_unlock_and_star_mgr.h"
#include "shop/rules/vase_good_mgr.h"
#include "shop_test.h"

namespace posy {
namespace {

class VaseGoods : public ShopTest {
protected:
    /// A good of the free vase that can be made from the start.
    static std::string Good(int id, int quality, std::string_view more = "") {
        // The extra columns go straight behind the last value, so `more` has to begin with a
        // comma.
        return fmt::format(R"({{"ID": {}, "Quality": {}, "VaseId": 10401, "FlowerId1": 13001, "FlowerId2": 13002,
                                "FlowerId3": 13001 {}}})",
                           id, quality, more);
    }
};

TEST_F(VaseGoods, RowsGiveWhatTheDrawingNeeds) {
    // An offset of "null" is accepted, and blanks around the numbers of a position are ignored.
    // Rotations are stored in thousandths, so -2500 becomes -2.5.
    SetTable("VaseGoods",
             "[" + Good(14000, 1, R"(, "Offset": "null", "FlowerPos2": " -65 ; 24", "FlowerRota2": -2500)") + "]");
    Launch();
    const auto& table = VaseGoodsConfigMgr::Inst();
    const VaseGoodsData* good = table.GetVaseGoodsDataByVaseIdAndFlowerId(10401, 2, 13002);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->Flowers[1].FlowerPosition, Vec2(-65, 24));
    EXPECT_EQ(good->Flowers[1].FlowerRotation, -2.5f);
    // The order of the flowers is part of the key: the same three in another order are no known
    // good.
    EXPECT_EQ(table.GetVaseGoodIdByPartId(10401, {13001, 13002, 13001}), 14000);
    EXPECT_EQ(table.GetVaseGoodIdByPartId(10401, {13002, 13001, 13001}), 0);
}

TEST_F(VaseGoods, BrokenRowsAreErrors) {
    // A quality of 6 lies above the highest, 5; an offset needs two numbers; and the last row has
    // no flowers and a vase that isn't the free one.
    for (const std::string& row : {Good(14000, 6), Good(14000, 1, R"(, "Offset": "3")"),
                                   std::string(R"({"ID": 14000, "Quality": 1, "VaseId": 7})")}) {
        SetTable("VaseGoods", "[" + row + "]");
        EXPECT_THROW(Launch(), AssetError) << row;
    }
}

TEST_F(VaseGoods, CustomersAskForAGoodOnceItsFlowersAndVaseAreUnlocked) {
    SetLevel(10);
    Launch();
    auto& goods = VaseGoodMgr::Inst();
    // This completes the flowers of 14002, whose vase is still missing until the level-up below.
    // For 14001 the flower 13004 is missing too.
    FlowerUnlockAndStarMgr::Inst().UnlockFlower(13003);
    EXPECT_FALSE(goods.IsCanMakeVaseGood(14001));
    EXPECT_FALSE(goods.IsCanMakeVaseGood(14002));

    FlowerUnlockAndStarMgr::Inst().UnlockFlower(13004);
    Roll({1});
    EXPECT_EQ(goods.GetRandomVaseGoodOrderId(), 14001);
    PlayerMgr::Inst().AddPlyerExp(200, false);
    // After the level-up a roll for the quality comes before the pick. 99 lands in the second
    // quality, where 14002 is the first candidate.
    Roll({99, 0});
    EXPECT_EQ(goods.GetRandomVaseGoodOrderId(), 14002);
}

TEST_F(VaseGoods, TheLevelSetsTheOddsOfEachQuality) {
    // There is nothing of the third quality: a roll for it draws from all that the level allows.
    SetTable("VaseGoods", fmt::format("[{},{},{},{}]", Good(14001, 1), Good(14002, 2), Good(14004, 4), Good(14005, 5)));
    // The rolls sit at the edges of the odds. At levels 11 to 15 a roll below 30 gives the first
    // quality; from 16 to 20 the edge is 10. At level 20 a roll of 40 means the third quality,
    // which is empty, so pick 1 takes the second of all allowed goods, 14002.
    const struct {
        int level, roll, pick, good;
    } cases[] = {
        {11, 29, 0, 14001}, {15, 30, 0, 14002}, {16, 9, 0, 14001},  {16, 10, 0, 14002}, {20, 40, 1, 14002},
        {21, 4, 0, 14001},  {21, 24, 0, 14002}, {21, 25, 2, 14004}, {25, 50, 0, 14004}, {26, 1, 0, 14001},
        {26, 2, 0, 14002},  {26, 10, 3, 14005}, {26, 49, 0, 14004}, {30, 50, 0, 14005},
    };
    for (const auto& [level, roll, pick, good] : cases) {
        SetLevel(level);
        Launch();
        Roll({roll, pick});
        EXPECT_EQ(VaseGoodMgr::Inst().GetRandomVaseGoodOrderId(), good) << "level " << level << ", roll " << roll;
        Quit();
    }
}

TEST_F(VaseGoods, TheCountOfAQualityTakesOnlyVaseGoods) {
    Launch();
    const auto item = [](int id, ItemTypeEnum type, int quality) {
        ItemData row;
        row.ID = id;
        row.Type = type;
        row.Quality = quality;
        return row;
    };
    using enum ItemTypeEnum;
    // Item 3 has quality 2 but is a flower, so quality 2 must count 1 and not 2.
    ItemConfigMgr::Inst().SetItemDataList(
        {item(1, VaseGoodType, 1), item(2, VaseGoodType, 2), item(3, FlowerType, 2), item(4, VaseGoodType, 1)});
    for (const auto& [quality, count] : {std::pair{1, 2}, {2, 1}, {3, 0}})
        EXPECT_EQ(VaseGoodMgr::GetVaseCanMakeVaseGoodsTypeNum(quality), count) << "quality " << quality;
}

} // namespace
} // namespace posy
