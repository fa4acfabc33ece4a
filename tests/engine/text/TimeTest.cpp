/*
 * Pins the date and duration types: the clock and zone behind Now, calendar arithmetic, and text
 * in both directions. The test of the current time runs on a fixture that replaces the static
 * clock and zone offset, since the real ones would make the expected hours depend on the machine.
 * The other tests build their values from fixed parts. Date arithmetic that leaves the range stops
 * at the smallest or largest date, and text that cannot be read gives an empty optional.
 */
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;

namespace {

// Pins the clock and the local zone, and restores the system's afterwards.
class PinnedClock : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock supplies UTC ticks, so 10:00 here becomes 19:00 local time under the offset
        // set next.
        DateTime::SetClock([] { return DateTime(2024, 3, 5, 10, 0, 0).Ticks(); });
        DateTime::SetLocalOffset(TimeSpan(9, 0, 0));
    }
    // Both settings are static and outlive the fixture object; left in place, they would pin the
    // time for tests run later in the same process.
    void TearDown() override {
        DateTime::SetClock({});
        DateTime::SetLocalOffset(std::nullopt);
    }
};

TEST_F(PinnedClock, NowFollowsTheClockAndTheLocalZone) {
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::UtcNow().Hour(), 10);
    DateTime local = DateTime::Now();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 19);
    EXPECT_EQ(local.ToUniversalTime(), DateTime::UtcNow());
    EXPECT_EQ(local.ToUnixSeconds(), DateTime::UtcNow().ToUnixSeconds());
    // K writes the offset of a local time, here the pinned nine hours.
    EXPECT_EQ(local.ToString("yyyy-MM-ddTHH:mm:ssK"), "2024-03-05T19:00:00+09:00");
}

TEST(DateTimeTest, CalendarArithmetic) {
    // Half an hour before the end of 28 February in a leap year: one hour more lands on the 29th,
    // two days more on 1 March.
    DateTime leap(2024, 2, 28, 23, 30, 0);
    EXPECT_EQ(leap.AddHours(1).Day(), 29);
    EXPECT_EQ(leap.AddDays(2).Month(), 3);
    // February has no 31st, so the day is cut to the month's last instead of running over into
    // March.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1).Day(), 29);
    EXPECT_EQ(DateTime(2023, 2, 1).AddMonths(1).AddDays(-1).Day(), 28);
    EXPECT_EQ(DateTime(2024, 3, 6).DayOfWeek(), 3);  // a Wednesday
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), 1);
    EXPECT_EQ(DateTime(2024, 3, 6) - DateTime(2024, 3, 5, 12, 0, 0), TimeSpan(12, 0, 0));
    EXPECT_LT(DateTime(2024, 3, 5), DateTime(2024, 3, 6));
    EXPECT_EQ(DateTime::MaxValue().AddSeconds(10), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    // This is half a second before the epoch. Whole seconds round down, so -0.5 gives -1 and not
    // 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1709632800123).ToUnixMilliseconds(), 1709632800123);
    EXPECT_FALSE(DateTime::FromParts(2023, 2, 29).has_value());
    // A constructor has no empty result to return, so impossible parts give the minimum date,
    // where FromParts gives an empty optional.
    EXPECT_EQ(DateTime(2023, 13, 1), DateTime::MinValue());
}

TEST(DateTimeTest, CustomFormatsWriteAndReadBack) {
    DateTime time(2024, 3, 5, 9, 8, 7, 6);
    struct Case {
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {"yyyy/MM/dd HH:mm:ss.fff", "2024/03/05 09:08:07.006"},
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 09:08:07"},
        {"yyyy-MM-ddTHH:mm:ss", "2024-03-05T09:08:07"},
        {"yyyy-MM-dd HH:mm", "2024-03-05 09:08"},
        {"yyyyMMddHHmmss", "20240305090807"},
        {"yyyy/MM/dd", "2024/03/05"},
        {"yyyy-MM-dd", "2024-03-05"},
        {"MM/dd", "03/05"},
        {"HH:mm", "09:08"},
        {"M/d h:mm tt", "3/5 9:08 AM"},
        {"dddd, MMM d", "Tuesday, Mar 5"},
        {"'at' HH\\h", "at 09h"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(time.ToString(c.format), c.text) << c.format;
    }
    // Rows are picked by position, so a row inserted above shifts the choice. The result is
    // compared as text because most of these formats drop the 6 milliseconds, and the last one the
    // year, so the value read need not equal the original.
    const Case exact[] = {cases[0], cases[1], cases[2], cases[4], cases[9]};
    for (const Case& c : exact) {
        auto read = DateTime::ParseExact(c.text, c.format);
        ASSERT_TRUE(read.has_value()) << c.format;
        EXPECT_EQ(read->ToString(c.format), c.text);
    }
}

TEST(DateTimeTest, ParseReadsIsoAndRejectsGarbage) {
    EXPECT_EQ(DateTime::Parse("2024-03-05T09:08:07"), DateTime(2024, 3, 5, 9, 8, 7));
    auto utc = DateTime::Parse("2024-03-05T09:08:07.5Z");
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc->Millisecond(), 500);
    // The offset is subtracted to reach UTC: 09:08:07 at +09:00 is 00:08:07.
    EXPECT_EQ(DateTime::Parse("2024-03-05T09:08:07+09:00"), DateTime(2024, 3, 5, 0, 8, 7));
    EXPECT_EQ(DateTime::Parse("2024/03/05 09:08:07.123")->Millisecond(), 123);
    EXPECT_EQ(DateTime::Parse("2024-03-05"), DateTime(2024, 3, 5));
    const char* bad[] = {"",
                         "2024-13-01",
                         "2024-02-30",
                         "2024-03-05T25:00:00",
                         "2024-03-05T09:08:07+99:00",
                         "tomorrow",
                         "2024-03-05 09:08:07 junk",
                         "99999-01-01"};
    for (const char* text : bad) {
        EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
    }
    EXPECT_FALSE(DateTime::ParseExact("2024/03/05", "yyyy-MM-dd").has_value());
    DateTime roundTrip(2024, 3, 5, 9, 8, 7, 6, DateTimeKind::Utc);
    // A tick is 100 nanoseconds, so five of them are finer than a millisecond; the ISO text needs
    // seven fraction digits to come back equal.
    EXPECT_EQ(DateTime::Parse(roundTrip.AddTicks(5).ToIsoString()), roundTrip.AddTicks(5));
}

TEST(TimeSpanTest, ComponentsAndTotals) {
    TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    // One day and 2 hours make 26 hours, 3 minutes add 3/60, and 4.5 seconds add 4.5/3600.
    EXPECT_DOUBLE_EQ(span.TotalHours(), 26.0 + 3.0 / 60 + 4.5 / 3600);
    TimeSpan negative = -TimeSpan(0, 0, 5);
    // The sign belongs to the whole span, so its components come out negative as well.
    EXPECT_EQ(negative.Seconds(), -5);
    EXPECT_EQ(negative.Duration(), TimeSpan(0, 0, 5));
    EXPECT_EQ(TimeSpan::FromSeconds(1.5) + TimeSpan::FromMinutes(1), TimeSpan(0, 0, 1, 1, 500));
    // The argument is rounded to whole milliseconds, although 0.4 ms would be 4000 ticks.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.4), TimeSpan());
}

TEST(TimeSpanTest, ConstantTextBothWays) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // A single constructor argument counts ticks, so TimeSpan(1) shows in the seventh fraction
    // digit. The smallest 64-bit count is included because its magnitude does not fit a signed
    // 64-bit integer: neither writing nor reading can simply negate it.
    const Case cases[] = {
        {TimeSpan(), "00:00:00"},
        {TimeSpan(0, 1, 2, 3), "01:02:03"},
        {TimeSpan(3, 4, 5, 6), "3.04:05:06"},
        {TimeSpan(0, 0, 0, 1, 250), "00:00:01.2500000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-TimeSpan(1, 0, 0, 1), "-1.00:00:01"},
        {TimeSpan(std::numeric_limits<std::int64_t>::min()), "-10675199.02:48:05.4775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
    }
    // A lone number counts days, whereas two parts, as in "1:02" below, are hours and minutes.
    EXPECT_EQ(TimeSpan::Parse("5"), TimeSpan(5, 0, 0, 0));
    EXPECT_FALSE(TimeSpan::Parse("99999999.00:00:00").has_value());
    EXPECT_EQ(TimeSpan::Parse("1:02"), TimeSpan(1, 2, 0));
    EXPECT_EQ(TimeSpan::Parse("00:00:01.5"), TimeSpan(0, 0, 0, 1, 500));
    // Hours above 23 and minutes or seconds above 59 are refused, not carried over. Eight fraction
    // digits are finer than a tick and are refused too.
    const char* bad[] = {"",   "-",       "24:00:00",          "00:60:00", "00:00:60",
                         "1.", "1:2:3:4", "00:00:00.12345678", "a:b",      "1.02:03:04 x"};
    for (const char* text : bad) {
        EXPECT_FALSE(TimeSpan::Parse(text).has_value()) << text;
    }
}

}  // namespace
