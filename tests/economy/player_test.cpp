/*
 * Checks how the player's level, wallet, profile and daily counters change and what is saved of
 * them. The tests act through the player manager and compare the raw entries, while spies on the
 * level-up form and the HUD record what is announced. Entries must be set before the launch that
 * reads them. Times count from noon on 2031-03-10.
 */
#include "economy_test.h"

namespace posy {
namespace {

using PlayerState = EconomyTest;
const std::string kLevelKey = "DS_PlayerLvAndExp";
const std::string kSpeedUpsKey = "DS_LandVideoSpeedPlantData";
const std::string kDiamondVideosKey = "DS_BuyDiamondByAdData";

TEST_F(PlayerState, OneGainPaysAndAnnouncesEveryLevelThatItReaches) {
    Launch();
    FormSpy popup(FormNames::FormName_PlayerLvUpTipForm);
    HudSpy hud;
    // Level 1 takes 100 and level 2 takes 120, which leaves 250 - 220 = 30 towards the 200 of
    // level 3. The popup closes itself as soon as it is shown, so the second level's popup can
    // follow within the same call.
    Player().AddPlyerExp(250, true);

    EXPECT_THAT(popup.shown, ElementsAre("1_2", "2_3"));
    EXPECT_THAT(hud.drawn, ElementsAre("30/200"));
    EXPECT_EQ(Entry(kLevelKey), "3_30");
    EXPECT_EQ(Entry(kGoldKey), "200");
    EXPECT_EQ(Entry(kDiamondKey), "5");
    EXPECT_EQ(Entry("DS_ItemHaveCount10203"), "2");
    EXPECT_EQ(Entry("DS_PlayerMaxEnergyNum"), "10");
    // The level-ups raise the maximum to 10 and fill the energy up to it.
    EXPECT_EQ(Entry(kEnergyKey), "10");
}

TEST_F(PlayerState, ALevelUpLeavesSurplusEnergyAlone) {
    SetEntry(kEnergyKey, 12);
    Launch();
    // Level 2 has a maximum of 8. Filling up must not cut the 12 that are held down to it.
    Player().AddPlyerExp(100, false);
    EXPECT_EQ(Entry(kLevelKey), "2_0");
    EXPECT_EQ(Player().GetWealthText(ItemTypeEnum::Energy), "12/8");
}

TEST_F(PlayerState, TheTopLevelDropsWhatIsLeft) {
    SetEntry(kLevelKey, "29_150");
    Launch();
    FormSpy popup(FormNames::FormName_PlayerLvUpTipForm);
    Player().AddPlyerExp(kMaxCount, false);
    // At level 30 the experience stays at 200, so a further gain changes nothing and opens no
    // second popup.
    Player().AddPlyerExp(5000, false);
    EXPECT_THAT(popup.shown, ElementsAre("29_30"));
    EXPECT_EQ(Entry(kLevelKey), "30_200");
    EXPECT_EQ(Player().GetExpText(), "MAX");
}

TEST_F(PlayerState, TheProfileSurvivesARestart) {
    Launch();
    EXPECT_EQ(Player().PlayerName(), "Alice");
    // The underscore also separates the fields of other entries, so this name shows that it is not
    // split on loading.
    Player().SetPlayerName("小_花");
    Player().SetPlayerHeadImg("playerHead_2");
    Player().SetSelectHeadFrame(2);
    Restart();
    EXPECT_EQ(Player().PlayerName(), "小_花");
    EXPECT_EQ(Player().PlayerHeadImg(), "playerHead_2");
    EXPECT_EQ(Player().SelectHeadFrame(), 2);
    // These two were never set, so they show the starting values.
    EXPECT_EQ(Player().PlayerHeadKuangImg(), "playerHeadCover_1");
    EXPECT_EQ(Player().SelectHeadKuangFrame(), -1);
}

TEST_F(PlayerState, ANameIsKeptAsGivenAndAnEmptyOneIsTheEmptyName) {
    Launch();
    // Spaces at the ends stay, both the plain ones and the wide U+3000.
    for (const std::string name : {" Rose  ", "\u3000小 花\u3000", "<3", "default", ""}) {
        Player().SetPlayerName(name);
        EXPECT_EQ(Player().PlayerName(), name);
        EXPECT_EQ(Entry("DS_PlayerName"), name);
    }
    Restart();
    EXPECT_EQ(Player().PlayerName(), "");
}

TEST_F(PlayerState, EachDailyCounterHasItsOwnRuleForADayAhead) {
    // This counter holds what is left of 20. A day of 0 or one day ahead is left alone, two days
    // ahead becomes today with the count kept, and an entry without a day is dropped.
    ExpectLoads(kSpeedUpsKey, {{"4_0", "4_0"},
                               {"4_2031-03-09", "20_2031-03-10"},
                               {"4_2031-03-10", "4_2031-03-10"},
                               {"4_2031-03-11", "4_2031-03-11"},
                               {"4_2031-03-12", "4_2031-03-10"},
                               {"4", "<none>"}});
    // This one counts up from 0, so a past day or a day of 0 resets it to 0. One day ahead is
    // already moved back to today here.
    ExpectLoads(kDiamondVideosKey,
                {{"3_0", "0_2031-03-10"}, {"3_2031-03-09", "0_2031-03-10"}, {"3_2031-03-11", "3_2031-03-10"}});
}

TEST_F(PlayerState, DiamondVideosAreCountedUpToTheDailyLimit) {
    SetEntry(kDiamondVideosKey, "3_2031-03-10");
    Launch();
    for (const char* saved : {"4_2031-03-10", "5_2031-03-10", "5_2031-03-10"}) {
        Player().OnBuyDiamondAdSucCall();
        EXPECT_EQ(Entry(kDiamondVideosKey), saved);
    }
}

TEST_F(PlayerState, APauseOverMidnightRestoresTheVideoSpeedUps) {
    Launch();
    EXPECT_EQ(Player().AddLandVideoSpeedProp(-1), 19);
    // Taking 30 from 19 stops at 0 instead of going negative.
    EXPECT_EQ(Player().AddLandVideoSpeedProp(-30), 0);
    EXPECT_EQ(Entry(kSpeedUpsKey), "0_2031-03-10");
    Pause(13 * 3600);
    EXPECT_EQ(Entry(kSpeedUpsKey), "20_2031-03-11");
    EXPECT_EQ(Entry(kDiamondVideosKey), "0_2031-03-11");
}

TEST_F(PlayerState, WhatIsSetOutrightIsKeptInRangeAndPaysNothing) {
    Launch();
    HudSpy hud;
    Player().SetPlayerGoldCount(-5, true);
    Player().SetPlayerDiamondCount(7, false);
    Player().SetPlayerHeartCount(3, true);
    // The diamonds were set with false, so they are saved but not drawn.
    EXPECT_THAT(hud.drawn, ElementsAre("0", "3"));

    // Levels are held between 1 and 30, and the experience starts again at 0.
    for (const auto& [lv, saved] : {std::pair{99, "30_0"}, {0, "1_0"}, {3, "3_0"}}) {
        Player().SetPlayerLv(lv);
        EXPECT_EQ(Entry(kLevelKey), saved);
    }
    EXPECT_EQ(Player().GetExpText(), "0/200");
    // Passing through level 30 has added no gold or diamonds to the amounts set above.
    EXPECT_EQ(Entry(kGoldKey), "0");
    EXPECT_EQ(Entry(kDiamondKey), "7");
}

} // namespace
} // namespace posy
