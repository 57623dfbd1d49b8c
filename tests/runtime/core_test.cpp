#include "runtime/core/date_time.h"
#include "runtime/core/signal.h"
#include "runtime/core/strings.h"

#include <gmock/gmock.h>

namespace posy {
namespace {

TEST(RefTest, ReadsAsNullOnceItsTargetIsGoneEvenIfAnotherTakesItsPlace) {
    std::optional<Tracked> place(std::in_place);
    const Ref<Tracked> ref = *place;
    EXPECT_EQ(ref.Get(), &*place);
    place.emplace();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(ref->GetHandle(), std::logic_error);
}

TEST(SignalTest, ListenersMayComeAndGoDuringACall) {
    const Tracked first, second, third;
    std::optional<Tracked> mortal(std::in_place);
    Signal<> signal;
    std::string heard;
    signal.Add(first, [&, word = std::string(40, 'a')] {
        signal.Remove(first);
        signal.Remove(second);
        mortal.reset();
        signal.Add(first, [&] { heard += 'n'; });
        heard += word.back();
    });
    signal.Add(second, [&] { heard += 'b'; });
    signal.Add(*mortal, [&] { heard += 'm'; });
    signal.Add(third, [&] { heard += 'c'; });
    signal();
    EXPECT_EQ(heard, "ac");
    signal();
    EXPECT_EQ(heard, "accn");
}

TEST(DateTimeTest, ReadsOnlyRealMomentsInTheSavedForm) {
    for (const char* text : {"2032-02-29-23-59-59", "1969-12-31-00-00-01", "0001-01-01-00-00-00"})
        EXPECT_EQ(DateTime::ParseMoment(text).value().MomentText(), text);
    for (const char* text : {"", "2031-03-10", "2031-02-29-00-00-00", "2031-13-01-00-00-00", "2031-03-10-24-00-00",
                             "2031-3-10-12-00-000", "2031-03-10 12-00-00", "+031-03-10-12-00-00"})
        EXPECT_FALSE(DateTime::ParseMoment(text)) << text;
    EXPECT_FALSE(DateTime::FromCivil(2031, 257, 1));
}

TEST(DateTimeTest, CountsAcrossMidnightAndBackwards) {
    const DateTime eve = *DateTime::ParseMoment("2031-12-31-23-59-30");
    EXPECT_EQ(eve.NextMidnight().DayText(), "2032-01-01");
    EXPECT_EQ(eve.NextMidnight().SecondsSince(eve), 30);
    EXPECT_EQ(eve.AddSeconds(29.999).MomentText(), "2031-12-31-23-59-59");
    EXPECT_EQ(eve.AddSeconds(kSecondsPerDay - 1).WholeDaysSince(eve), 0);
    EXPECT_EQ(eve.AddSeconds(-1.5 * kSecondsPerDay).WholeDaysSince(eve), -1);
}

TEST(StringsTest, FormatFillsOnlyWhatIsAPlaceholder) {
    EXPECT_EQ(Format("{1}:{0:D2} {0:D1} {2:D3}", 5, "花", -7), "花:05 5 -007");
    EXPECT_EQ(Format("{} {1} {x} {{0}} {0", "{0}"), "{} {1} {x} {{0}} {0");
}

TEST(StringsTest, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt("-12"), -12);
    for (const char* text : {"", " 1", "1x", "1.5", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseNumber("nan"));
}

} // namespace
} // namespace posy
