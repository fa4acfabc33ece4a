/*
 * Pins the formatting of numbers, texts and times, and the parsing that reads numbers back.
 * FormatValue applies one specifier to one value, Format and TryFormat fill the placeholders of a
 * composite text, and NumberText holds the parsers, the shortest and general forms and
 * half-to-even rounding. Failure shows as an empty optional, with a message where the caller
 * passes a string for it; Format returns its own format text instead.
 */
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using eng::FormatArg;
using eng::TextFormat;

namespace {

struct ValueCase {
    FormatArg value;
    // A letter with an optional digit count ("D2"), a custom picture ("#,##0"), or empty for the
    // default text.
    const char* specifier;
    std::string expected;
};

TEST(TextFormatTest, SpecifiersFollowTheInvariantCulture) {
    // The digit count of D is a minimum that leaves out the sign: -5 under D3 is -005, and 123
    // under D2 keeps its three digits. In a picture, # drops a zero that 0 would show, so 0 is
    // empty under "#,###" but "0" under "#,##0". Sections between semicolons serve positive,
    // negative and zero values, in that order.
    const ValueCase cases[] = {
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {1234567, "N0", "1,234,567"},
        {1234.5678, "N1", "1,234.6"},
        {-1234.5, "N0", "-1,235"},  // halves away from zero
        {2.5, "F0", "3"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.00"},  // the double below 1.005 rounds down
        {3.14159, "F1", "3.1"},
        {-0.04, "F1", "0.0"},  // no sign on a value that rounds to zero
        {0.256, "P0", "26 %"},
        {0.5, "P1", "50.0 %"},
        {1234567, "#,##0", "1,234,567"},
        {0, "#,##0", "0"},
        {0, "#,###", ""},
        {1234567.5, "#,0", "1,234,568"},
        // Whole reals take the integer digits; their sign, scaling and fraction places stay as for any real.
        {-1234567.0, "#,0", "-1,234,567"},
        {-0.0, "#,0", "0"},
        {2.0, "0.00", "2.00"},
        {1234567.0, "#,##0,", "1,235"},
        {3.0f, "0%", "300%"},
        {9.5e18, "#,0", "9,500,000,000,000,000,000"},
        {-1e19, "0", "-10000000000000000000"},
        {7, "00", "07"},
        {3.25, "0.0", "3.3"},
        {3.0, "0.0", "3.0"},
        {12.5, "0.", "13"},
        {0.25, "0%", "25%"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {1234567, "#,##0,", "1,235"},  // a trailing comma divides by a thousand
        {255, "X2", "FF"},
        {10, "x2", "0a"},
        {-1, "X", "FFFFFFFF"},
        {1.5f, "", "1.5"},
        {0.1f, "", "0.1"},
        {1.0f / 3.0f, "", "0.3333333"},
        {0.1 + 0.2, "", "0.3"},
        {1e20, "", "1E+20"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "N0", "18,446,744,073,709,551,615"},
        {true, "", "True"},
        {"text", "", "text"},
    };
    for (const ValueCase& c : cases) {
        std::string error;
        auto text = TextFormat::FormatValue(c.value, c.specifier, &error);
        // Stops before the dereference below when no text came back; it also leaves the test, so
        // later rows do not run.
        ASSERT_TRUE(text.has_value()) << c.specifier << ": " << error;
        EXPECT_EQ(*text, c.expected) << c.specifier;
    }
}

TEST(TextFormatTest, CompositeFormatsFillPlaceholders) {
    EXPECT_EQ(TextFormat::Format("{0}D:{1}H:{2}M", 1, 2, 3), "1D:2H:3M");
    // The largest unsigned 64-bit value would print as -1 if the argument were kept as a signed
    // one.
    EXPECT_EQ(TextFormat::Format("{0}|{1}|{2}|{3}", std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::uint64_t>::max(), -0),
              "-2147483648|-9223372036854775808|18446744073709551615|0");
    EXPECT_EQ(TextFormat::Format("a long format text that outgrows a short string: {0}", 7),
              "a long format text that outgrows a short string: 7");
    EXPECT_EQ(TextFormat::Format("{0:D2}:{1:D2}", 5, 7), "05:07");
    EXPECT_EQ(TextFormat::Format("{1}{0}", "K", 1234), "1234K");
    // Doubled braces stand for literal ones, so the outer pairs print { and } around the
    // placeholder {0}.
    EXPECT_EQ(TextFormat::Format("{{{0}}}", 5), "{5}");
    // The number after the comma is a minimum width: a positive one pads on the left, a negative
    // one on the right.
    EXPECT_EQ(TextFormat::Format("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    // A numeric specifier has no effect on a text argument, so X2 leaves "cd" as it is.
    EXPECT_EQ(TextFormat::Format("[{0,4}]{1:X2}{0}", "ab", "cd"), "[  ab]cdab");
    EXPECT_EQ(TextFormat::Format("{0:X2}{1:X2}{2:X2}", 255, 127, 0), "FF7F00");
    EXPECT_EQ(TextFormat::Format("{0:yyyy/MM/dd HH:mm:ss.fff}", eng::DateTime(2024, 3, 5, 9, 8, 7, 6)),
              "2024/03/05 09:08:07.006");
    EXPECT_EQ(TextFormat::Format("{0}", eng::TimeSpan(1, 2, 3, 4)), "1.02:03:04");
    // The format arrives as hh\:mm, where the backslash marks the colon as literal text.
    EXPECT_EQ(TextFormat::Format("{0:hh\\:mm}", eng::TimeSpan(0, 2, 3, 4)), "02:03");
}

TEST(TextFormatTest, MalformedFormatsFailWithAMessage) {
    // One argument is supplied, so {1} and {5} ask for one that is not there. The last case must
    // fail as a whole although its first placeholder is good.
    const char* cases[] = {"{1}", "{0", "}", "{x}", "{0,abc}", "{0:D2} {5}"};
    for (const char* format : cases) {
        std::string error;
        const FormatArg args[] = {FormatArg(1)};
        EXPECT_FALSE(TextFormat::TryFormat(format, args, &error).has_value()) << format;
        EXPECT_FALSE(error.empty()) << format;
    }
    // D of a real value is refused as the platform refuses it.
    std::string error;
    EXPECT_FALSE(TextFormat::FormatValue(1.5, "D2", &error).has_value());
    // The logging form shows the format itself rather than failing.
    EXPECT_EQ(TextFormat::Format("{0} and {1}", 1), "{0} and {1}");
}

TEST(NumberTextTest, ParsingNeverThrowsAndRejectsWhatDoesNotRead) {
    EXPECT_EQ(eng::NumberText::ParseInt32(" 42 "), 42);
    EXPECT_EQ(eng::NumberText::ParseInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(eng::NumberText::ParseInt32("+7"), 7);
    // 2147483648 is one past the largest 32-bit value and must be refused, not wrapped to a
    // negative number.
    const char* badIntegers[] = {"", " ", "abc", "12a", "2147483648", "1.5", "+-1", "--1", "0x10"};
    for (const char* text : badIntegers) {
        EXPECT_FALSE(eng::NumberText::ParseInt32(text).has_value()) << text;
    }
    EXPECT_EQ(eng::NumberText::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(eng::NumberText::ParseInt64("9223372036854775808").has_value());
    EXPECT_EQ(eng::NumberText::ParseDouble("1.5e3"), 1500.0);
    EXPECT_EQ(eng::NumberText::ParseFloat(" -0.25"), -0.25f);
    // 1e999 is beyond the range of a double and must be refused, not read as infinity. The words
    // inf and nan, which the C library's strtod accepts, are refused too.
    const char* badReals[] = {"", "inf", "nan", "1e999", "1.2.3", "e5", "1,5"};
    for (const char* text : badReals) {
        EXPECT_FALSE(eng::NumberText::ParseDouble(text).has_value()) << text;
    }
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range that counts is
    // that of the target type.
    EXPECT_FALSE(eng::NumberText::ParseFloat("1e39").has_value());
    EXPECT_EQ(eng::NumberText::ParseBool("TRUE"), true);
    EXPECT_EQ(eng::NumberText::ParseBool(" false "), false);
    EXPECT_FALSE(eng::NumberText::ParseBool("yes").has_value());
    EXPECT_FALSE(eng::NumberText::ParseBool("1").has_value());
}

TEST(NumberTextTest, ShortestTextReadsBack) {
    const double doubles[] = {0.1, 1.0 / 3.0, 1e300, -2.5e-300, 123456789.125};
    for (double value : doubles) {
        // Exact equality is intended: the shortest text must still carry enough digits to restore
        // the very same double.
        EXPECT_EQ(eng::NumberText::ParseDouble(eng::NumberText::ToShortest(value)), value);
    }
    EXPECT_EQ(eng::NumberText::ToShortest(0.1f), "0.1");
    EXPECT_EQ(eng::NumberText::ToShortest(16777216.0f), "16777216");
}

TEST(NumberTextTest, RoundHalfEvenGoesToTheEvenNeighbour) {
    // 2.5 and 3.5 both lie halfway, and the even neighbour is below the first and above the
    // second. The F0 specifier differs: it takes 2.5 to 3.
    EXPECT_EQ(eng::NumberText::RoundHalfEven(2.5, 0), 2.0);
    EXPECT_EQ(eng::NumberText::RoundHalfEven(3.5, 0), 4.0);
    EXPECT_EQ(eng::NumberText::RoundHalfEven(-2.5, 0), -2.0);
    EXPECT_DOUBLE_EQ(eng::NumberText::RoundHalfEven(1.25, 1), 1.2);
    EXPECT_DOUBLE_EQ(eng::NumberText::RoundHalfEven(1.2345, 2), 1.23);
}

}  // namespace

TEST(NumberTextTest, GeneralTextSwitchesToExponentOutsideItsDigits) {
    struct Case {
        double value;
        // Significant digits. Plain notation holds while the decimal exponent is below this count:
        // with 3 digits, 100 (exponent 2) stays plain and 1000 (exponent 3) becomes 1E+03. Small
        // values stay plain at exponent -4 and have switched by -6. A count of 0 still gives one
        // digit, 2.5 reading "2".
        int digits;
        const char* text;
    } cases[] = {
        {0.0, 7, "0"},
        {-0.0, 7, "0"},
        {1234000.0, 7, "1234000"},
        {12345678.0, 7, "1.234568E+07"},
        {-123.456, 7, "-123.456"},
        {0.0001234, 7, "0.0001234"},
        {-1.5e-6, 15, "-1.5E-06"},
        {1e300, 15, "1E+300"},
        {2.5, 0, "2"},
        {0.1 + 0.2, 17, "0.30000000000000004"},
        {100.0, 3, "100"},
        {1000.0, 3, "1E+03"},
        {std::numeric_limits<double>::quiet_NaN(), 7, "NaN"},
        {-std::numeric_limits<double>::infinity(), 7, "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eng::NumberText::ToGeneral(c.value, c.digits), c.text) << c.value << " G" << c.digits;
    }
}
