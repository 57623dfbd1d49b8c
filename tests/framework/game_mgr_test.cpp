/*
 * Checks the saved count of days played, an entry of the form count_date, as the game starts, runs
 * past midnight or resumes from a pause, and then the debug log's switch. The device's clock
 * starts at noon on 2031-03-10 unless a test sets it.
 */
#include "framework/app/debug_mgr.h"
#include "support/rules_test.h"

namespace posy {
namespace {

using PlayDays = RulesTest;
const std::string kKey = "DS_PlayGameDaysData";

TEST_F(PlayDays, StartUpAddsTheDaysThatPassed) {
    // Two days away add two. A date ahead of the clock changes nothing, an impossible date starts
    // again at 1, and a count at the largest int stays there while its date moves on.
    const std::pair<const char*, const char*> cases[] = {
        {"1_0", "1_2031-03-10"},          {"4_2031-03-10", "4_2031-03-10"},
        {"4_2031-03-08", "6_2031-03-10"}, {"4_2031-04-01", "4_2031-04-01"},
        {"4_2031-02-30", "1_2031-03-10"}, {"2147483647_2031-03-01", "2147483647_2031-03-10"},
    };
    for (const auto& [before, after] : cases) {
        SetEntry(kKey, before);
        Launch();
        EXPECT_EQ(Entry(kKey), after) << "from " << before;
        Quit();
    }
    EXPECT_THAT(device.Store().RejectedKeys(), ::testing::ElementsAre(kKey));
}

TEST_F(PlayDays, MidnightAddsOneDay) {
    SetClock("2031-03-10-23-59-50");
    Launch();
    Wait(9.9);
    EXPECT_EQ(Entry(kKey), "1_2031-03-10");
    Wait(0.1);
    EXPECT_EQ(Entry(kKey), "2_2031-03-11");
    // Each later day comes a second past midnight, as it always has.
    Pause(kSecondsPerDay - 400);
    // The pause and this wait make up exactly one day, so the clock stands at midnight and the day
    // is not yet counted.
    Wait(400);
    EXPECT_EQ(Entry(kKey), "2_2031-03-11");
    Wait(1);
    EXPECT_EQ(Entry(kKey), "3_2031-03-12");
}

TEST_F(PlayDays, AResumeRaisesOneNewDayAndTheNextComesAtMidnight) {
    Launch();
    // The clock now reads 15:00 two dates later, but a resume adds just one day. Nine more hours
    // lead to midnight.
    Pause(2 * kSecondsPerDay + 3 * 3600);
    EXPECT_EQ(Entry(kKey), "2_2031-03-12");
    Pause(9 * 3600 - 1);
    EXPECT_EQ(Entry(kKey), "2_2031-03-12");
    Wait(1);
    EXPECT_EQ(Entry(kKey), "3_2031-03-13");
}

TEST_F(PlayDays, AResumeJustBeforeMidnightHasAlreadyCountedIt) {
    Launch();
    // Resumes at 23:59:45 on the 11th, and the entry already bears the 12th; passing midnight must
    // not count that day twice.
    Pause(kSecondsPerDay + 12 * 3600 - 15);
    EXPECT_EQ(Entry(kKey), "2_2031-03-12");
    Wait(60);
    EXPECT_EQ(Entry(kKey), "2_2031-03-12");
}

using DebugLog = RulesTest;

TEST_F(DebugLog, SpeaksUntilItIsSwitchedOff) {
    device.Boot();
    ::testing::internal::CaptureStderr();
    // The braces must come out as they are, so the text is not treated as a format.
    DebugMgr::Inst().DebugStr("{heard}");
    DebugMgr::Inst().ShouldShoeDebug = false;
    DebugMgr::Inst().DebugStr("unheard");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "info: {heard}\n");
}

} // namespace
} // namespace posy
