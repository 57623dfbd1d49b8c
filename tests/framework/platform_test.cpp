/*
 * Checks the game's side of the bridge to the phone: videos, purchases, interstitials and
 * analytics events. Calls to the host are collected by the simulated device and taken by the
 * tests, while answers are posted back as messages to a named object and handled when a frame
 * runs. The first fixture notes what reaches the game's hooks; the second gives each analytics
 * event a token equal to its number, so that sent events can be read back as numbers.
 */
#include "framework/app/game_hooks.h"
#include "framework/audio/audio_manager.h"
#include "framework/platform/ad_mgr.h"
#include "framework/platform/dot_data_mgr.h"
#include "framework/platform/rewarded_video.h"
#include "framework/platform/sdk_manger.h"
#include "framework/ui/toast.h"
#include "support/rules_test.h"

namespace posy {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

HostCall CallOf(std::string method, std::string argument) {
    return {std::move(method), {std::move(argument)}};
}

class BridgeTest : public RulesTest {
protected:
    /// Launches with the game's side of the bridge replaced by notes in `heard`.
    void Start(bool onPhone) {
        // The bridge is set before Launch, so the game starts up already knowing whether it is on
        // a phone.
        device.host.bridgeOn = onPhone;
        Launch();
        GameHooks& hooks = GameHooks::Inst();
        hooks.onVideoWatched = [this](int key) { heard.push_back(fmt::format("task {}", key)); };
        hooks.onPurchaseSuccess = [this](const std::string& key) { heard.push_back("bought " + key); };
        hooks.onPurchaseFail = [this] { heard.emplace_back("not bought"); };
    }

    void ShowVideo(int taskSaveKey) {
        Sdk().ShowVideo(taskSaveKey, "", [this, taskSaveKey](int answer) {
            heard.push_back(fmt::format("video {}: {}", taskSaveKey, answer));
        });
    }

    void Send(std::string method, std::string argument) {
        // The message is only queued here; the frame that follows delivers it.
        device.host.Post({"sdkMangerObj", std::move(method), std::move(argument)});
        device.RunFrame();
    }

    bool OfferInterstitial() {
        // Throws away earlier calls first, so that just this offer is counted. A true result means
        // that an interstitial was really asked for, which affects the offers after it.
        device.host.TakeCalls();
        ADMgr::Inst().ShowInterstitial();
        return std::ranges::count(device.host.TakeCalls(), CallOf("showInterstitial", "main")) == 1;
    }

    static SdkManger& Sdk() { return SdkManger::Inst(); }

    std::vector<std::string> heard;
};

TEST_F(BridgeTest, OnADesktopAVideoPaysAtOnceAndAPurchaseFails) {
    Start(false);
    EXPECT_TRUE(Sdk().hasVideo());
    ShowVideo(20001);
    // The video's own callback comes before the task's reward, and 0 is the answer that pays.
    EXPECT_THAT(heard, ElementsAre("video 20001: 0", "task 20001"));

    heard.clear();
    Sdk().purchaseItem("gems_1");
    // The failure is noted once a frame has run.
    device.RunFrame();
    EXPECT_THAT(heard, ElementsAre("not bought"));

    device.host.bridgeOn = true;
    EXPECT_TRUE(OfferInterstitial()) << "no video was shown, so none paces the interstitials";
}

TEST_F(BridgeTest, AVideoIsAnsweredOnceAndOnlyTheLatest) {
    Start(true);
    // Just the second video is ever answered, and only "0" pays its task. "00" and an empty text
    // call nothing back but still use up the request, so the "0" sent after them finds nobody
    // waiting.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"0", {"video 2: 0", "task 2"}}, {"1", {"video 2: 1"}}, {"00", {}}, {"", {}}};
    for (const auto& [answer, expected] : cases) {
        ShowVideo(1);
        ShowVideo(2);
        EXPECT_THAT(device.host.TakeCalls(), ElementsAre(CallOf("showVideo", ""), CallOf("showVideo", "")));
        Send("onRewardedCb", answer);
        Send("onRewardedCb", "0");
        EXPECT_EQ(std::exchange(heard, {}), expected) << "answer " << answer;
    }
}

TEST_F(BridgeTest, AVideoStartedFromAnAnswerKeepsItsOwnCallbackAndTask) {
    Start(true);
    // The second video starts inside the first one's callback, before the first task is paid. The
    // first answer must therefore still pay task 1, and the second answer must find video 2's
    // callback in place.
    Sdk().ShowVideo(1, "", [this](int) { ShowVideo(2); });
    Send("onRewardedCb", "0");
    Send("onRewardedCb", "0");
    EXPECT_THAT(heard, ElementsAre("task 1", "video 2: 0", "task 2"));
}

TEST_F(BridgeTest, AnUnwatchedVideoChangesNothingOnceItsAskerHasMovedOnAndIsToldAsItAsked) {
    Start(true);
    Tracked listener;
    Toasts::Inst().requested.Add(listener, [this](const std::string&) { heard.emplace_back("toast"); });
    struct Case {
        bool stillAsking;
        LateRefusal late;
        std::vector<std::string> expected;
    };
    // How to treat a late refusal matters only when the asker has moved on: Told still shows the
    // toast, Silent shows nothing, and neither calls the refusal callback.
    const Case cases[] = {{true, LateRefusal::Told, {"toast", "refused"}},
                          {true, LateRefusal::Silent, {"toast", "refused"}},
                          {false, LateRefusal::Told, {"toast"}},
                          {false, LateRefusal::Silent, {}}};
    for (const Case& test : cases) {
        const bool stillAsking = test.stillAsking;
        ShowRewardedVideo(
            {}, 0, [this] { heard.emplace_back("refused"); }, [stillAsking] { return stillAsking; }, test.late);
        Send("onRewardedCb", "1");
        EXPECT_EQ(std::exchange(heard, {}), test.expected) << stillAsking << " " << static_cast<int>(test.late);
    }
}

TEST_F(BridgeTest, MusicGivesWayToAVideoAndReturnsOnlyIfItIsSwitchedOn) {
    Start(true);
    AudioManager& audio = AudioManager::Inst();
    audio.PlayMusic(SoundType::bgm_mapTheme, 0.1f, AudioManager::MusicStart::AtOnce);
    Wait(0.5);
    for (const bool musicOn : {true, false}) {
        audio.SetMusicPlayState(musicOn);
        ShowVideo(0);
        EXPECT_FALSE(audio.AudibleMusic());
        // A refused video ends the interruption as well, so the music's return depends on its
        // switch alone.
        Send("onRewardedCb", "1");
        EXPECT_EQ(audio.AudibleMusic().has_value(), musicOn);
    }
}

TEST_F(BridgeTest, PollingGivesUpOnAHostThatNeverAnswers) {
    Start(true);
    ShowVideo(7);
    Sdk().CheckADState();
    // Nothing may happen in the first 50 s. Within the next three the polling ends with the answer
    // 2, which pays no task, and logs an error.
    Wait(50);
    EXPECT_THAT(heard, IsEmpty());
    Wait(3);
    EXPECT_THAT(heard, ElementsAre("video 7: 2"));
    EXPECT_THAT(log.Take(), ElementsAre("广告逻辑异常"));
}

TEST_F(BridgeTest, PurchasesGoToTheStoreAndAMissedOneIsRetriedUntilDelivered) {
    Start(true);
    // An empty key is logged and never reaches the host, so gems_1 is the one purchase in the
    // calls below. The second query while the first is unanswered is not sent either.
    Sdk().purchaseItem("");
    EXPECT_THAT(log.Take(), ElementsAre("purchase type error： "));
    Sdk().purchaseItem("gems_1");
    Sdk().queryPurchaseApp();
    Sdk().queryPurchaseApp();
    EXPECT_THAT(device.host.TakeCalls(), ElementsAre(CallOf("purchase", "gems_1"), HostCall{"queryPurchaseApp", {}}));

    // A message to another object must be ignored, so gems_9 never appears in the notes.
    device.host.Post({"anotherObject", "PurchaseSuccess", "gems_9"});
    Send("PurchaseSuccess", "gems_1");
    Send("PurchaseFail", "3");
    // Two notes exist already, so the third attempt makes five and reports success. The wait is
    // long enough for more attempts, and their absence shows that the retries stopped.
    GameHooks::Inst().deliverMissedPurchase = [this](const std::string& key) {
        heard.push_back(key);
        return heard.size() == 5;
    };
    Send("LouDanCall", "gems_2");
    Wait(5);
    EXPECT_THAT(heard, ElementsAre("bought gems_1", "not bought", "gems_2", "gems_2", "gems_2"));
}

TEST_F(BridgeTest, AnEventIsSentAsItsRowSays) {
    SetTable("AdjustData", R"([{"ID": 1, "Token": "plain"}, {"ID": 2, "Token": ""},
        {"ID": 3, "Token": "paid", "IseventTrack": 1, "Recharge": 1999},
        {"ID": 4, "Token": "round", "IseventTrack": 2, "Recharge": 500}])");
    Start(true);
    for (int id = 1; id <= 5; ++id)
        Sdk().AdjustEventData(id);
    // A row without IseventTrack sends its token alone, and rows with 1 or 2 add the amount
    // divided by 100: 1999 becomes "19.99" and 500 becomes "5". The row with an empty token and
    // the missing row 5 send nothing.
    EXPECT_THAT(device.host.TakeCalls(), ElementsAre(CallOf("Adjust_TrackEventToken", "plain"),
                                                     HostCall{"Adjust_TrackRevenue", {"paid", "19.99"}},
                                                     HostCall{"Adjust_TrackRevenue", {"round", "5"}}));
}

TEST_F(BridgeTest, InterstitialsKeepTheirDistanceFromOtherAdvertisementsAndGuides) {
    Start(true);
    GameHooks::Inst().isGuiding = [] { return true; };
    EXPECT_FALSE(OfferInterstitial());
    GameHooks::Inst().isGuiding = [] { return false; };
    EXPECT_TRUE(OfferInterstitial());

    ShowVideo(0); // It does not shorten the long wait.
    Pause(239);
    EXPECT_FALSE(OfferInterstitial());
    Pause(240);

    ShowVideo(0);
    // With the long wait over, the video has a shorter wait of its own: 49 s is too soon, and
    // after 50 s more the offer is accepted.
    Pause(49);
    EXPECT_FALSE(OfferInterstitial());
    Pause(50);
    EXPECT_TRUE(OfferInterstitial());
    // The offer just accepted would start another wait; this call ends it early.
    ADMgr::Inst().OnAdInterstitialTimerEndCall();
    EXPECT_TRUE(OfferInterstitial());

    // The wait is not carried into a new run, so an offer right after a restart is accepted.
    Restart();
    EXPECT_TRUE(OfferInterstitial());
}

/// Every event has a row here, with its own number for a token.
class AnalyticsTest : public RulesTest {
protected:
    // The table and the bridge must be in place before a test launches the game. Groups 100 to 123
    // with numbers 1 to 30 give the events 10001 to 12330.
    AnalyticsTest() {
        std::vector<std::string> rows;
        for (int group = 100; group <= 123; ++group) {
            for (int id = group * 100 + 1; id <= group * 100 + 30; ++id)
                rows.push_back(fmt::format(R"({{"ID": {0}, "Token": "{0}"}})", id));
        }
        SetTable("AdjustData", fmt::format("[{}]", fmt::join(rows, ",")));
        device.host.bridgeOn = true;
    }

    // Taking the calls also empties them, so each use returns the events since the last. A call
    // without a numeric text as its first argument throws and fails the test.
    std::vector<int> Sent() {
        std::vector<int> events;
        for (const HostCall& call : device.host.TakeCalls())
            events.push_back(std::stoi(std::get<std::string>(call.arguments.at(0))));
        return events;
    }

    void StartGame(double secondsAway = 0) {
        Restart(secondsAway);
        // Drops what the start-up itself sent, along with anything left from the run before, so
        // that the events begin with the click on start.
        Sent();
        Dots().OnGameStartClickCall();
    }

    static DotDataMgr& Dots() { return DotDataMgr::Inst(); }
};

TEST_F(AnalyticsTest, StartsAndDailyCountersLastForTheDay) {
    StartGame();
    EXPECT_THAT(Sent(), ElementsAre(10001, 10201));
    EXPECT_EQ(Entry("DDS_FirstOpenGameState"), "1");
    // The entry holds the day count, the starts on that day and the date: a second start makes
    // 1_2, and a new day makes 2_1.
    EXPECT_EQ(Entry("DDS_LoginDays"), "1_1_2031-03-10");
    EXPECT_EQ(Entry("DDS_PetExploreGetRewardNum"), "0");
    for (int i = 0; i < 4; ++i)
        Dots().OnLandPlantCall();

    StartGame();
    Dots().OnLandPlantCall();
    EXPECT_THAT(Sent(), ElementsAre(11001));
    EXPECT_EQ(Entry("DDS_LoginDays"), "1_2_2031-03-10");

    // The clock goes back three days. The start is counted and the date follows, but no new day is
    // added and the daily counters keep their values.
    StartGame(-3 * kSecondsPerDay);
    EXPECT_EQ(Entry("DDS_LoginDays"), "1_3_2031-03-07");
    EXPECT_EQ(Entry("DDS_LandPlantNumPerDay"), "5");

    StartGame(5 * kSecondsPerDay);
    EXPECT_THAT(Sent(), ElementsAre(10101, 10201));
    EXPECT_EQ(Entry("DDS_LoginDays"), "2_1_2031-03-12");
    EXPECT_EQ(Entry("DDS_LandPlantNumPerDay"), "0");

    Dots().OnMarketOrderSubmitCall();
    // Midnight passes without a restart, and the resume must still open a new day: its events are
    // sent and the counters return to 0.
    Pause(kSecondsPerDay);
    EXPECT_THAT(Sent(), ElementsAre(11201, 10301, 10102, 10201));
    EXPECT_EQ(Entry("DDS_LoginDays"), "3_1_2031-03-13");
    EXPECT_EQ(Entry("DDS_MarketOrderSubmitNum"), "0");
}

TEST_F(AnalyticsTest, ABrokenLoginEntryStartsTheCountAgain) {
    // This entry has two parts instead of three, so it is discarded as a whole, its count of 4
    // included.
    SetEntry("DDS_LoginDays", "4_2");
    StartGame();
    EXPECT_EQ(Entry("DDS_LoginDays"), "1_1_2031-03-10");
}

TEST_F(AnalyticsTest, PlayTimeIsReportedSixTimesInARun) {
    StartGame();
    Sent();
    Pause(299);
    EXPECT_THAT(Sent(), IsEmpty());
    // Eight further steps bring only six events, and none is repeated.
    for (int step = 0; step < 8; ++step)
        Pause(300);
    EXPECT_THAT(Sent(), ElementsAre(10301, 10302, 10303, 10304, 10305, 10306));
}

TEST_F(AnalyticsTest, OnlyMilestonesAreReported) {
    Launch();
    // The land and flower events depend on totals that the game supplies through hooks, fixed here
    // at 13 lands and four flowers.
    GameHooks::Inst().countUnlockedLands = [] { return 13; };
    GameHooks::Inst().unlockedFlowerStarLevels = [] { return std::vector{1, 3, 4, 3}; };
    const std::pair<Action, std::vector<int>> cases[] = {
        {[] { Dots().OnPlayerLvUp(6); }, {}},
        {[] { Dots().OnPlayerLvUp(9); }, {10405}},
        {[] { Dots().OnDailyTaskGetRewardCall(3); }, {11601, 11604}},
        {[] { Dots().OnDailyTaskGetRewardCall(9); }, {11601}},
        {[] { Dots().OnGemsShopBuyItemCall(10203); }, {12012}},
        {[] { Dots().OnSprogGuideStartCall(11504); }, {12228}},
        {[] { Dots().OnLandUnlockCall(); }, {10805}},
        {[] { Dots().OnFlowerUnlockCall(); }, {10901}},
        {[] { Dots().OnFlowerStarUpCall(3); }, {11102, 11107}},
        {[] { Dots().OnFlowerStarUpCall(4); }, {11103}},
    };
    // The reports run in turn on one running game, and Sent empties the calls after each. Event
    // 11601 appears twice, so a milestone sent once is not held back the next time.
    for (const auto& [report, events] : cases) {
        report();
        EXPECT_EQ(Sent(), events);
    }
}

} // namespace
} // namespace posy
