/*
 * Pins down the conversions between text and values: numbers, flags, vectors, enum names, byte
 * counts, time spans and weekdays. Most tests walk a table of inputs and expected results and
 * print the input when a row fails. Unusable number texts turn into zero instead of raising an
 * error, while an unknown enum name gives an empty result. The test of time in words needs the
 * term fixture, since its unit labels are looked up in a table written beforehand.
 */
#include "client/base/NEncoder.h"
#include "engine/text/EnumTable.h"
#include "tests/client/app/TermFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using apptest::TermTest;

// The gap before Defence shows that the text "5" is read as a value and not as a position in the
// list.
ENG_ENUM(FormationKind, std::int32_t, (Attack)(Defence, 5)(Balance))

TEST(TextToNumber, UnusableTextsGiveZero) {
    // One text goes through six converters, and each column holds what that type makes of it.
    struct Case {
        std::string text;
        std::int32_t int32;
        std::uint8_t byte;
        std::int16_t shortValue;
        std::uint32_t uint;
        std::int64_t longValue;
        std::uint64_t ulong;
    };
    // Out of range gives zero and never a wrapped value: "-1" as a byte is 0, not 255, and "32768"
    // as a short is 0, not -32768. Spaces around the number and a leading plus are accepted; a
    // point, a comma or an inner space makes the whole text unusable.
    const Case cases[] = {
        {"", 0, 0, 0, 0, 0, 0},
        {"abc", 0, 0, 0, 0, 0, 0},
        {" 42 ", 42, 42, 42, 42, 42, 42},
        {"+7", 7, 7, 7, 7, 7, 7},
        {"-1", -1, 0, -1, 0, -1, 0},
        {"255", 255, 255, 255, 255, 255, 255},
        {"256", 256, 0, 256, 256, 256, 256},
        {"32768", 32768, 0, 0, 32768, 32768, 32768},
        {"-32768", -32768, 0, -32768, 0, -32768, 0},
        {"2147483648", 0, 0, 0, 2147483648u, 2147483648, 2147483648u},
        {"-2147483648", INT32_MIN, 0, 0, 0, INT32_MIN, 0},
        {"4294967296", 0, 0, 0, 0, 4294967296, 4294967296u},
        {"9223372036854775808", 0, 0, 0, 0, 0, 9223372036854775808u},
        {"18446744073709551616", 0, 0, 0, 0, 0, 0},
        {"1.5", 0, 0, 0, 0, 0, 0},
        {"1,000", 0, 0, 0, 0, 0, 0},
        {"12 3", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NEncoder::StrToInt32(c.text), c.int32) << c.text;
        EXPECT_EQ(NEncoder::StrToByte(c.text), c.byte) << c.text;
        EXPECT_EQ(NEncoder::StrToShort(c.text), c.shortValue) << c.text;
        EXPECT_EQ(NEncoder::StrToUInt(c.text), c.uint) << c.text;
        EXPECT_EQ(NEncoder::StrToLong(c.text), c.longValue) << c.text;
        EXPECT_EQ(NEncoder::StrToULong(c.text), c.ulong) << c.text;
    }
}

TEST(TextToNumber, SinglesTakePointsExponentsAndGroups) {
    struct Case {
        std::string text;
        float expected;
    };
    // Commas are skipped as group marks between digits, but one at the start or behind the point
    // spoils the text. "1e39" is beyond the largest float, about 3.4e38, and gives 0, as the words
    // for not-a-number and infinity do.
    const Case cases[] = {
        {"1.5", 1.5f}, {" -2.25 ", -2.25f}, {"1e3", 1000.0f}, {"1,234.5", 1234.5f}, {"1,000,000", 1e6f},
        {"", 0.0f},    {"x", 0.0f},         {"1e39", 0.0f},   {"NaN", 0.0f},        {"Infinity", 0.0f},
        {",5", 0.0f},  {"1.2,5", 0.0f},     {".5", 0.5f},     {"+3", 3.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(NEncoder::StrToSingle(c.text), c.expected) << c.text;
    }
}

TEST(TextToFlag, ExactWordsThenNumbers) {
    struct Case {
        std::string text;
        bool expected;
    };
    // Just "True" and "true" count as words for true; other texts are read as numbers, where
    // nonzero means true. "TRUE" is neither, so it is false.
    const Case cases[] = {
        {"True", true},   {"true", true}, {"1", true},     {"2", true},    {"-1", true}, {"False", false},
        {"false", false}, {"0", false},   {"TRUE", false}, {"yes", false}, {"", false},  {" 3 ", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NEncoder::StrToBool(c.text), c.expected) << c.text;
    }
    // What BoolToStr writes has to be readable by StrToBool.
    EXPECT_TRUE(NEncoder::StrToBool(NEncoder::BoolToStr(true)));
    EXPECT_FALSE(NEncoder::StrToBool(NEncoder::BoolToStr(false)));
}

TEST(TextToVector, PiecesAtEverySpace) {
    struct Case {
        std::string text;
        eng::Vector3 expected;
    };
    // Every single space ends a piece, so the two spaces in "1  3" leave an empty y, which reads
    // as 0. Missing pieces are 0 as well, and a fourth is ignored.
    const Case cases[] = {
        {"1.5 2", {1.5f, 2.0f, 0.0f}}, {"1 2 3 4", {1.0f, 2.0f, 3.0f}}, {"1  3", {1.0f, 0.0f, 3.0f}},
        {"", {0.0f, 0.0f, 0.0f}},      {"a b c", {0.0f, 0.0f, 0.0f}},   {" 5", {0.0f, 5.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        eng::Vector3 v = NEncoder::StrToVector3(c.text);
        EXPECT_EQ(v.x, c.expected.x) << c.text;
        EXPECT_EQ(v.y, c.expected.y) << c.text;
        EXPECT_EQ(v.z, c.expected.z) << c.text;
    }
}

TEST(ValueToText, PlainDigitsAndGeneralFloats) {
    EXPECT_EQ(NEncoder::Int32ToStr(-12345), "-12345");
    // The lowest value has no positive counterpart in 64 bits, so printing it by negating first
    // would overflow.
    EXPECT_EQ(NEncoder::LongToStr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(NEncoder::ULongToStr(UINT64_MAX), "18446744073709551615");
    EXPECT_EQ(NEncoder::ByteToStr(255), "255");
    EXPECT_EQ(NEncoder::FloatToStr(0.1f), "0.1");
    EXPECT_EQ(NEncoder::FloatToStr(1.0f), "1");
    // Floats are written with seven significant digits, so the fraction is rounded away here.
    EXPECT_EQ(NEncoder::FloatToStr(1234567.8f), "1234568");
    EXPECT_EQ(NEncoder::FloatToStr(-2.5f), "-2.5");
    EXPECT_EQ(NEncoder::BoolToStr(true), "True");
    EXPECT_EQ(NEncoder::BoolToStr(false), "False");
    // The bytes are UTF-8: one for "a" and three for the Korean syllable.
    EXPECT_EQ(NEncoder::GetStringToByte("a한"), (std::vector<std::uint8_t>{0x61, 0xED, 0x95, 0x9C}));
}

TEST(ByteCount, WholeUnitsOf1024) {
    struct Case {
        std::int64_t count;
        std::string expected;
    };
    // The count is cut down to whole units, not rounded: 1536 is one and a half KB and shows
    // "1KB", and one byte below a GB shows "1023MB". Negative counts stay in bytes whatever their
    // size. The largest 64-bit value lies just under 8 EB, hence "7EB".
    const Case cases[] = {
        {0, "0Byte"},        {1023, "1023Byte"},   {1024, "1KB"},
        {1536, "1KB"},       {1048576, "1MB"},     {1073741823, "1023MB"},
        {1073741824, "1GB"}, {-5000, "-5000Byte"}, {INT64_MAX, "7EB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NEncoder::BytesToString(c.count), c.expected) << c.count;
    }
}

TEST_F(TermTest, TimeInWordsUsesTheLocalisedLabels) {
    WriteTerms(
        "<Term><Keys>Time_Label_Day</Keys><en>d</en></Term><Term><Keys>Time_Label_Hour</Keys><en>h</en></"
        "Term>"
        "<Term><Keys>Time_Label_Minute</Keys><en>m</en></Term>"
        "<Term><Keys>Time_Label_Second</Keys><en>s</en></Term>");
    struct Case {
        eng::TimeSpan span;
        std::string expected;
    };
    // The two largest units are shown and the rest is dropped: one day and five minutes gives "1d
    // 0h". Below a minute the seconds stand alone, and a negative span gives an empty text.
    const Case cases[] = {
        {eng::TimeSpan(1, 0, 5, 0), "1d 0h"}, {eng::TimeSpan(2, 3, 4), "2h 3m"},
        {eng::TimeSpan(0, 3, 4), "3m 4s"},    {eng::TimeSpan(0, 0, 59), "59s"},
        {eng::TimeSpan::Zero(), "0s"},        {eng::TimeSpan(0, 0, -1), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NEncoder::TimeToString(c.span), c.expected) << c.span.ToString();
    }
}

TEST(TimeWithColons, OnlyTheShortFormPads) {
    struct Case {
        eng::TimeSpan span;
        std::string expected;
    };
    // With hours or days present no part is padded; minutes and seconds alone get two digits each.
    // A negative span is empty here too.
    const Case cases[] = {
        {eng::TimeSpan(2, 3, 4, 5), "2:3:4:5"}, {eng::TimeSpan(1, 5, 3), "1:5:3"},
        {eng::TimeSpan(0, 5, 3), "05:03"},      {eng::TimeSpan::Zero(), "00:00"},
        {eng::TimeSpan(0, 0, -1), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NEncoder::TimeToStringColon(c.span), c.expected) << c.span.ToString();
    }
}

TEST(NextWeekday, StepsForwardKeepingTheTime) {
    const eng::DateTime wednesday(2024, 3, 6, 10, 30);  // a Wednesday
    // Confirms that the days count from Sunday as 0, which the weekday numbers below rely on.
    ASSERT_EQ(wednesday.DayOfWeek(), 3);
    struct Case {
        int weekday;
        eng::DateTime expected;
    };
    // From weekday 3, reaching 2 takes six days forward to the 12th and reaching 0 takes four to
    // the 10th. The same weekday means no step. Numbers outside 0 to 6 wrap: -4 + 7 is 3, the
    // starting day.
    const Case cases[] = {
        {3, wednesday},
        {2, eng::DateTime(2024, 3, 12, 10, 30)},
        {4, eng::DateTime(2024, 3, 7, 10, 30)},
        {0, eng::DateTime(2024, 3, 10, 10, 30)},
        {10, wednesday},                          // 10 is a Wednesday again
        {-4, eng::DateTime(2024, 3, 6, 10, 30)},  // never a step back
    };
    for (const Case& c : cases) {
        eng::DateTime next = NEncoder::GetNextWeekday(wednesday, c.weekday);
        EXPECT_EQ(next, c.expected) << c.weekday;
        EXPECT_GE(next, wednesday) << c.weekday;
    }
}

TEST(EnumNames, CaseIgnoredNumbersAllowedUnknownFails) {
    EXPECT_EQ(NEncoder::ParseEnum<FormationKind>("defence"), FormationKind::Defence);
    EXPECT_EQ(NEncoder::ParseEnum<FormationKind>("BALANCE"), FormationKind::Balance);
    EXPECT_EQ(NEncoder::ParseEnum<FormationKind>("5"), FormationKind::Defence);
    // A name that is no member gives an empty result, so a caller can tell it from a real value.
    EXPECT_FALSE(NEncoder::ParseEnum<FormationKind>("Siege"));
    EXPECT_FALSE(NEncoder::ParseEnum<FormationKind>(""));
}

}  // namespace
