/*
 * Plays scripted steps through the level-up, reward, portrait and shop screens and compares what
 * they show with the game's own data. Play runs the steps in order, Locate finds an object to
 * inspect, and driver.Execute answers a value. The waits are part of the checks: several
 * expectations hold only within a short stretch of an animation, so changing a duration in the
 * game can call for new waits here.
 */
#include "content/settled_game.h"
#include "economy/rules/item_config_mgr.h"
#include "economy/rules/player_mgr.h"
#include "economy/rules/portrait_config.h"
#include "economy/rules/shops/shop_config.h"
#include "economy/screens/rewards/obj_all_reward_tips.h"
#include "economy/screens/rewards/special_transform_mgr.h"
#include "framework/app/ui_mgr.h"
#include "framework/data/common_mgr.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace posy::content {
namespace {

class EconomyScreens : public SettledGame {
protected:
    static ObjAllRewardTips& Tips() { return *UIMgr::Shared<ObjAllRewardTips>(); }
};

TEST_F(EconomyScreens, EachLevelHasItsPopupAndTheHudCatchesUp) {
    PlayerMgr& player = PlayerMgr::Inst();
    // Two levels are gained before any popup is looked at. They must come one at a time, 13 and
    // then 14, while the level on the HUD stays at 12.
    while (player.PlayerLv() < 14)
        player.AddPlyerExp(1000, false);
    Play({"wait 1", "back", "wait 2", R"(expect text TextPlayerNewLv = "13")", R"(expect text ImgBgLv/TextLv = "12")"});
    // Closing refreshes the currencies; the level waits for whoever added the experience.
    Play({"tap BtnFormClose", "back", R"(until text TextPlayerNewLv = "14")", R"(expect text ImgBgLv/TextLv = "12")"});
    Play({"wait 2.5", "back", "until shown PlayerLvUpTipForm = false"});
    EXPECT_EQ(driver.Execute("text BtnGolds/TextGold"), std::to_string(player.GetPlayerGoldCount()));
    EXPECT_FALSE(UIMgr::Inst().IsDoUIShowOrHide);
}

TEST_F(EconomyScreens, AGiftBoxDealsAnyNumberOfCardsAndClosesOnce) {
    const std::vector<RewardItemStruct> rewards{{ItemTypeEnum::Gold, CommonMgr::GoldItemId, 500},
                                                {ItemTypeEnum::Exp, CommonMgr::ExpItemId, 30},
                                                {ItemTypeEnum::Gem, CommonMgr::DiamondItemId, 2},
                                                {ItemTypeEnum::NormalType, 10200, 3},
                                                {ItemTypeEnum::Energy, CommonMgr::EnergyItemId, 5}};
    // The list's experience is added to the player here, and the last check expects the HUD's text
    // to agree with it.
    PlayerMgr::Inst().AddPlyerExp(30, false);
    // Runs from no reward to five, one more than there are cards. Two rewards must show cards 1
    // and 2, five must show none.
    for (int count = 0; count <= std::ssize(rewards); ++count) {
        SCOPED_TRACE(count);
        int closings = 0;
        // Odd rounds set this and tap the first box, even rounds clear it and tap the second, so
        // both ways are played.
        Tips().SetObjBoxShouldPlayMoveBox(count % 2 == 1);
        Tips().ShowObjBigBoxRewardTip({rewards.begin(), rewards.begin() + count}, [&] { ++closings; });
        // The box's particles wait for it to open, and the call to pick one for the boxes to settle.
        Play({"wait 0.5", "expect shown TextPickBox = false"});
        Play({"wait 1.5", "back", "look BigBox-pick", "expect shown EffectBoxOpen1 = false"});
        Play({"expect shown TextPickBox = true"});
        Play({count % 2 == 1 ? "tap BtnBox1" : "tap BtnBox2", "expect shown TextPickBox = false", "wait 1.5"});
        Play({"look BigBox-open"});
        // The tap was followed by 1.5 s. Another 0.95 makes 2.45, just before the button is due at
        // 2.6; 0.2 more makes 2.65, just after.
        if (count == 2) {
            // The box is gone 2.3 s after the tap, and the button follows 0.3 s later.
            Play({"wait 0.95"});
            EXPECT_FALSE(Locate("BtnGetReward").IsActive());
            Play({"wait 0.2"});
            EXPECT_TRUE(Locate("BtnGetReward").IsActive());
        }
        Play({"wait 3", fmt::format("look BigBox-{}", count)});
        // More rewards than cards deal none.
        for (int card = 1; card <= 4; ++card)
            EXPECT_EQ(Locate(fmt::format("BigBoxRewardTipItem{}", card)).IsActive(), card <= count && count <= 4);
        // The back press follows the tap at once. It must neither run the callback a second time
        // nor leave the land scene.
        Play({"tap BtnGetReward", "back", "wait 1.4", "look BigBox-flying", "wait 2"});
        EXPECT_EQ(closings, 1);
        EXPECT_EQ(UIMgr::Inst().GetFrontShowUIName(), "LandScene");
    }
    EXPECT_EQ(driver.Execute("text ImgBgExp/TextExp"), PlayerMgr::Inst().GetExpText());
}

TEST_F(EconomyScreens, OverlappingFlightsLeaveTheirTargetAsTheyFoundIt) {
    Object& tag = UIMgr::Shared<SpecialTransformMgr>()->GetTransformByRewardType(ItemTypeEnum::FlowerType);
    int arrivals = 0;
    // The second flight starts 0.7 s after the first and shares its target, so each could disturb
    // the other's shaking and hiding.
    for (int effect = 0; effect < 2; ++effect) {
        Tips().ShowMoveTip({.ShakeObj = tag, .MoveToObj = tag, .SamllItemCount = 15, .ShowSprite = "icon_gift"},
                           [&] { ++arrivals; });
        Play({"wait 0.7"});
    }
    EXPECT_TRUE(tag.IsActive());
    Play({"wait 3"});
    // Two flights of 15 items are expected to report 20 arrivals, which is 10 for each.
    EXPECT_EQ(arrivals, 20);
    EXPECT_FALSE(tag.IsActive());
    EXPECT_EQ(tag.Scale(), Vec2{1});
    // The flown pictures must be gone too, or they would pile up under the tip.
    EXPECT_EQ(Locate("ObjMoveRewardTip").ChildCount(), 0);
}

TEST_F(EconomyScreens, AFlightAtASetSpeedTakesAsLongAsItsWay) {
    Object& target = UIMgr::Shared<SpecialTransformMgr>()->GetTransformByPropId(18001);
    bool hasArrived = false;
    // Starting 990 from the target fixes the length of the way, and with it the time that the set
    // speeds need.
    Tips().ShowMoveTip({.ActPos = target.WorldPosition() - Vec2{0, 990},
                        .MoveToObj = target,
                        .SamllItemCount = 1,
                        .IsUseDropSpeed = true,
                        .DropSpeed = 0.5f,
                        .IsUseMoveSpeed = true,
                        .MoveSpeed = -2},
                       [&] { hasArrived = true; });
    // The parts add up to 8.4 s, so 8.3 is just short of the arrival; the next wait ends at 9.5.
    Play({"wait 8.3"}); // 3 s to drop, 0.4 s to scatter and 5 s to fly.
    EXPECT_FALSE(hasArrived);
    Play({"wait 1.2"});
    EXPECT_TRUE(hasArrived);
}

TEST_F(EconomyScreens, TheWellsTagFloatsTenUpAndTenDownEveryTwoSeconds) {
    const Object& tag = Locate("BtnTreviFountain/ImgEnergyTag");
    ASSERT_TRUE(tag.IsActive());
    std::vector<float> heights;
    // Sixteen samples 0.25 s apart cover 4 s, which is two full floats.
    for (int step = 0; step < 16; ++step) {
        heights.push_back(tag.Position().y);
        Play({"wait 0.25"});
    }
    const auto [low, high] = std::ranges::minmax(heights);
    EXPECT_NEAR(high - low, 20, 0.5f);
    // Eight samples make 2 s, so each height must return eight places later.
    for (std::size_t i = 0; i + 8 < heights.size(); ++i)
        EXPECT_NEAR(heights[i + 8], heights[i], 0.5f) << i;
}

TEST_F(EconomyScreens, TheTenthPictureIsOnASecondPageAndMayLackItsArt) {
    std::vector<HeadFrameData> pictures;
    for (int id = 1; id <= 10; ++id)
        pictures.push_back({id, id < 10 ? "playerHead_2" : "not_drawn"});
    // Replaced before the form opens, so that it lists these ten.
    HeadFrameConfigMgr::Inst().SetHeadFrameDataList(pictures);
    Play({"form AvatorForm", "wait 0.6", "expect reachable ItemTouxiang[10] = false", "tap ScrollShow1/BtnNext"});
    Play({"wait 0.5", R"(expect text ScrollShow1/TextPage = "2/2")", "tap ItemTouxiang[10]"});
    // The choice is saved although its picture has no art, and the head then shows "playerHead_1".
    Play({"expect entry DS_PlayerSelectHeadFrame = 10", R"(expect picture BtnHead = "playerHead_1")"});
    // On reopening, the first page is back in view even though the chosen picture is on the
    // second.
    Play({"back", "wait 0.6", "form AvatorForm", "wait 0.6", "expect reachable ItemTouxiang[1] = true"});
}

TEST_F(EconomyScreens, ANameOfAnyLengthFromASaveStaysAsSaved) {
    const std::string name = "小" + std::string(1'000'000, 'W');
    // The name is written while the game is stopped, then has to survive a whole start and quit.
    Play({"quit", "set-string DS_PlayerName " + name, "start", "quit"});
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print a million characters on failure.
    EXPECT_TRUE(driver.Execute("entry DS_PlayerName") == name);
}

TEST_F(EconomyScreens, TheItemShopOpensOnWhatWasAskedForInALongList) {
    const int groupId = ShopConfigMgr::Inst().GetShopConfigDataById(1001)->GroupIds.front();
    std::vector<ShopGroupData> goods;
    // Every known item becomes one good in the shop's first group, which makes the list long
    // enough to need scrolling.
    for (const int itemId : ItemConfigMgr::Inst().GetAllItemIds())
        goods.push_back({.Id = itemId, .GroupId = groupId, .GoodsId = itemId});
    ShopGroupConfigMgr::Inst().SetShopGroupDataList(goods);
    // Asks for the last, one a third of the way in, and the first, so the list has to open at both
    // ends and in between.
    for (const int id : {goods.back().Id, goods[goods.size() / 3].Id, goods.front().Id}) {
        Play({fmt::format("form GemsShopForm 1001_{}_Menu_null", id), "wait 0.6"});
        EXPECT_EQ(driver.Execute(fmt::format("reachable GemShopItem{}", id)), true) << id;
        Play({"back", "wait 0.6"});
    }
}

} // namespace
} // namespace posy::content
