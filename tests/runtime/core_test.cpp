/*
 * Tries the core helpers without a scene or a window: references that outlive their target,
 * signals, saved dates, asset files, and the formatting and reading of strings. Each test makes
 * its own values and compares what comes back with results worked out by hand. Two also depend on
 * the system around them: the one on summer time needs a time zone in place, and the one on
 * resources writes a folder of its own, which it removes at the end.
 */
#include "runtime/core/date_time.h"
#include "runtime/core/mapped_file.h"
#include "runtime/core/resources.h"
#include "runtime/core/signal.h"
#include "runtime/core/strings.h"
#include "runtime/host/simulated_device.h"
#include "support/no_free_descriptor.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <unistd.h>

namespace posy {
namespace {

TEST(RefTest, ReadsAsNullOnceItsTargetIsGoneEvenIfAnotherTakesItsPlace) {
    std::optional<Tracked> place(std::in_place);
    const Ref<Tracked> ref = *place;
    EXPECT_EQ(ref.Get(), &*place);
    // The new object is built in the storage of the old one, so its address is the same. A
    // reference that compared addresses alone would take it for its target.
    place.emplace();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(ref->GetHandle(), std::logic_error);
}

TEST(SignalTest, ListenersMayComeAndGoDuringACall) {
    const Tracked first, second, third;
    std::optional<Tracked> mortal(std::in_place);
    Signal<> signal;
    std::string heard;
    // Forty characters are more than the usual std::string holds inline, so they lie on the heap.
    // Reading them after the listener has removed itself needs a closure that is kept alive until
    // its call returns.
    signal.Add(first, [&, word = std::string(40, 'a')] {
        signal.Remove(first);
        signal.Remove(second);
        // Ending the owner is enough to silence its listener, with no call of Remove.
        mortal.reset();
        signal.Add(first, [&] { heard += 'n'; });
        heard += word.back();
    });
    signal.Add(second, [&] { heard += 'b'; });
    signal.Add(*mortal, [&] { heard += 'm'; });
    signal.Add(third, [&] { heard += 'c'; });
    signal();
    // Removals count at once, so neither b nor m is heard, while n, added during the call, waits
    // for the next one.
    EXPECT_EQ(heard, "ac");
    signal();
    EXPECT_EQ(heard, "accn");
}

TEST(DateTimeTest, ReadsOnlyRealMomentsInTheSavedForm) {
    for (const char* text : {"2032-02-29-23-59-59", "1969-12-31-00-00-01", "0001-01-01-00-00-00"})
        EXPECT_EQ(DateTime::ParseMoment(text).value().MomentText(), text);
    // The last three are as long as a right text, 19 characters, so a check of the length alone
    // would let them through.
    for (const char* text : {"", "2031-03-10", "2031-02-29-00-00-00", "2031-13-01-00-00-00", "2031-03-10-24-00-00",
                             "2031-3-10-12-00-000", "2031-03-10 12-00-00", "+031-03-10-12-00-00"})
        EXPECT_FALSE(DateTime::ParseMoment(text)) << text;
    // 257 cut down to a byte is 1, which would pass for January.
    EXPECT_FALSE(DateTime::FromCivil(2031, 257, 1));
}

TEST(DateTimeTest, CountsAcrossMidnightAndBackwards) {
    const DateTime eve = *DateTime::ParseMoment("2031-12-31-23-59-30");
    EXPECT_EQ(eve.NextMidnight().DayText(), "2032-01-01");
    EXPECT_EQ(eve.NextMidnight().SecondsSince(eve), 30);
    // The sum is 23:59:59.999, and the text drops the fraction rather than round up into the next
    // day.
    EXPECT_EQ(eve.AddSeconds(29.999).MomentText(), "2031-12-31-23-59-59");
    EXPECT_EQ(eve.AddSeconds(kSecondsPerDay - 1).WholeDaysSince(eve), 0);
    // A day and a half back counts as -1, not -2: whole days are cut towards zero.
    EXPECT_EQ(eve.AddSeconds(-1.5 * kSecondsPerDay).WholeDaysSince(eve), -1);
}

// Saved dates are wall-clock readings; what lies between two of them is the time that really passed.
TEST(DateTimeTest, CountsRealTimeAcrossTheChangesOfSummerTime) {
    const TimeZoneSetting berlin("Europe/Berlin");
    const auto at = [](const char* text) { return DateTime::ParseMoment(text).value(); };
    // In the first row the clock moves on by 75 minutes, but it skips the hour from 02:00 to
    // 03:00, so 15 minutes pass.
    const struct {
        const char* earlier;
        const char* later;
        int seconds;
    } apart[] = {
        {"2031-03-30-01-50-00", "2031-03-30-03-05-00", 15 * 60},
        {"2031-10-26-01-50-00", "2031-10-26-02-10-00", 20 * 60}, // A reading of the repeated hour is its first.
        {"2031-03-30-00-00-00", "2031-03-31-00-00-00", 23 * 3600},
        {"2031-10-26-00-00-00", "2031-10-27-00-00-00", 25 * 3600},
    };
    for (const auto& each : apart) {
        EXPECT_EQ(at(each.later).SecondsSince(at(each.earlier)), each.seconds) << each.earlier;
        EXPECT_EQ(at(each.earlier).AddSeconds(each.seconds).MomentText(), each.later) << each.earlier;
    }

    // Half an hour after the first 02:40 the clock has gone back from 03:00 to 02:00 and shows
    // 02:10. The text reads earlier, yet the moment must compare as later.
    const DateTime secondTimeRound = at("2031-10-26-02-40-00").AddSeconds(30 * 60);
    EXPECT_EQ(secondTimeRound.MomentText(), "2031-10-26-02-10-00");
    EXPECT_GT(secondTimeRound, at("2031-10-26-02-40-00"));
    EXPECT_EQ(at("2031-03-30-02-30-00").MomentText(), "2031-03-30-03-30-00") << "a reading that the clock skips";

    // The clock shows 23 hours left until midnight, one of which is skipped.
    EXPECT_EQ(at("2031-03-30-01-00-00").NextMidnight().SecondsSince(at("2031-03-30-01-00-00")), 22 * 3600);

    // Days and times of day go by the wall clock.
    EXPECT_EQ(at("2031-03-30-03-05-00").SecondOfDay(), 3 * 3600 + 5 * 60);
    EXPECT_EQ(at("2031-03-30-03-05-00").Date().AtSecondOfDay(10 * 3600).MomentText(), "2031-03-30-10-00-00");
    // Only 23.5 hours pass here, yet it is a whole day by the clock. The October pair below is
    // 24.5 hours apart and is none.
    EXPECT_EQ(at("2031-03-31-00-30-00").WholeDaysSince(at("2031-03-30-00-00-00")), 1);
    EXPECT_EQ(at("2031-10-26-23-30-00").WholeDaysSince(at("2031-10-26-00-00-00")), 0);
}

/// An asset that is there but cannot be opened now, with no descriptor free, is told in the system's words, and is no
/// missing file: that would send one who reads the box to look for a file that is in its place.
TEST(ResourcesTest, AFileThatCannotBeOpenedIsToldByTheSystemsOwnError) {
    // The process id keeps runs that go on side by side out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("posy-assets-{}", getpid());
    std::filesystem::create_directories(folder / "Skeletons");
    std::ofstream(folder / "Skeletons/Florist.json") << "{}";
    const Resources resources(folder);
    const struct {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"a table or layout", [&] { resources.Load("Skeletons/Florist"); }},
        {"a mapped file", [&] { MappedFile file(folder / "Skeletons/Florist.json"); }},
    };
    for (const auto& each : cases) {
        std::string told;
        {
            // Lives just for this block, so that descriptors are free again before the
            // expectations run.
            const NoFreeDescriptor none;
            try {
                each.open();
            } catch (const AssetError& error) {
                told = error.what();
            }
        }
        EXPECT_THAT(told, testing::AllOf(testing::HasSubstr("Florist.json: cannot be opened: Too many open files"),
                                         testing::Not(testing::HasSubstr("no such file"))))
            << each.name;
    }
    EXPECT_THAT([&] { resources.Load("Skeletons/Missing"); },
                testing::ThrowsMessage<AssetError>("Skeletons/Missing.json: no such file"));
    EXPECT_THAT([&] { MappedFile(folder / "Skeletons/Missing.json"); },
                testing::ThrowsMessage<AssetError>(testing::EndsWith("Skeletons/Missing.json: no such file")));
    std::filesystem::remove_all(folder);
}

TEST(StringsTest, FormatFillsOnlyWhatIsAPlaceholder) {
    // The sign is not counted among the digits: -7 under D3 becomes -007.
    EXPECT_EQ(Format("{1}:{0:D2} {0:D1} {2:D3}", 5, "花", -7), "花:05 5 -007");
    // No argument has the number 1, {} and {x} name none, and the last brace is not closed, so all
    // of these stay as written.
    EXPECT_EQ(Format("{} {1} {x} {{0}} {0", "{0}"), "{} {1} {x} {{0}} {0");
}

TEST(StringsTest, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt("-12"), -12);
    // The last text is one more than a 32-bit int can hold.
    for (const char* text : {"", " 1", "1x", "1.5", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    // The standard library's own number readers accept this word.
    EXPECT_FALSE(ParseNumber("nan"));
}

} // namespace
} // namespace posy
