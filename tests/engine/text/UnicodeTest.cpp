/*
 * Pins enum tables built by macros and the handling of UTF-8 and UTF-16 text. The enums at the top
 * serve the table tests at the end, where names, values, parsing and flags must agree with the one
 * definition. Between them, the text tests cover counting and conversion, quoting for display,
 * normalization, a search blind to case, kana and width, and regex escaping. Several of them pass
 * in malformed bytes, which must give a defined result.
 */
#include "engine/text/EnumTable.h"
#include "engine/text/UnicodeText.h"
#include "engine/text/Utf.h"

#include <gtest/gtest.h>

using eng::UnicodeText;
using eng::Utf;

namespace {

// An entry without a number takes the previous value plus one, so Colour_Blue is 6. Colour_Alias
// repeats the value 5 and still counts as an entry, which makes the count 5.
ENG_ENUM(Colour, std::int32_t, (Colour_None)(Colour_Red, 5)(Colour_Blue)(Colour_Alias, 5)(Colour_Last, 100))

enum class Access : std::uint8_t;
ENG_ENUM(Rights, std::uint8_t, (Rights_None, 0)(Rights_Read, 1)(Rights_Write, 2)(Rights_Run, 4))
ENG_ENUM_FLAGS(Rights)

struct Holder {
    // 5'000'000'000 does not fit in 32 bits, so the table has to keep values at their full 64-bit
    // width.
    ENG_ENUM_IN_CLASS(Inner, std::int64_t, (Small, -1)(Big, 5'000'000'000))
};

TEST(UtfTest, CountsUnitsAndCodePointsOfAnyBytes) {
    struct Case {
        std::string text;
        std::size_t codePoints;
        std::size_t units;
    };
    // Each byte that belongs to no valid sequence counts as one code point and one unit, so the
    // three bytes of an encoded surrogate give 3, not 1.
    const Case cases[] = {
        {"abc", 3, 3},
        {"\xE3\x81\x82\xE3\x81\x84", 2, 2},  // two hiragana
        {"\xF0\x9F\x98\x80", 1, 2},          // an emoji takes a surrogate pair
        {"a\xFF"
         "b",
         3, 3},                  // a stray byte counts once
        {"\xE3\x81", 2, 2},      // a cut sequence counts byte by byte
        {"\xC0\xAF", 2, 2},      // overlong
        {"\xED\xA0\x80", 3, 3},  // an encoded surrogate
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf::CodePointCount(c.text), c.codePoints) << c.text;
        EXPECT_EQ(Utf::Utf16Length(c.text), c.units) << c.text;
        // The length worked out by Utf16Length must match what the conversion really produces,
        // malformed bytes included.
        EXPECT_EQ(Utf::ToUtf16(c.text).size(), c.units);
    }
    EXPECT_TRUE(Utf::IsValid("\xF0\x9F\x98\x80"));
    EXPECT_FALSE(Utf::IsValid("a\xFF"));
    EXPECT_EQ(Utf::ToUtf8(Utf::ToUtf16("h\xC3\xA9llo \xF0\x9F\x98\x80")), "h\xC3\xA9llo \xF0\x9F\x98\x80");
    // A lone surrogate has no UTF-8 form, so U+FFFD, three bytes long, takes its place.
    EXPECT_EQ(Utf::ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

TEST(UtfTest, PrintableQuotesWhatWouldSteerATerminal) {
    struct Case {
        std::string text;
        bool keepLineBreaks;
        std::string shown;
    };
    // Quoting goes byte by byte: a refused character of three bytes turns into three \x escapes
    // with lowercase digits. The explicit length in the third row keeps the zero byte, at which a
    // plain literal would end.
    const Case cases[] = {
        {"[ff0000]GM[-] hello \xE3\x81\x82", false,
         "[ff0000]GM[-] hello \xE3\x81\x82"},  // markup and kana stay
        {"\x1B[31mgo away\x07", false, "\\x1b[31mgo away\\x07"},
        {std::string("a\0b", 3), false, "a\\x00b"},
        {"two\nlines\r", false, "two\\x0alines\\x0d"},
        {"two\nlines", true, "two\nlines"},
        {"\x7F\xC2\x9B", false, "\\x7f\\xc2\\x9b"},  // DEL and the C1 CSI
        {"ab\xE2\x80\xAE"
         "cba",
         false,
         "ab\\xe2\\x80\\xae"
         "cba"},                                                                  // a right-to-left override
        {"\xE2\x81\xA6x\xE2\x81\xA9", false, "\\xe2\\x81\\xa6x\\xe2\\x81\\xa9"},  // an isolate
        {"a\xFF", false, "a\\xff"},                                               // not UTF-8
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf::Printable(c.text, c.keepLineBreaks), c.shown) << c.shown;
    }
    // The third argument names further characters to put a backslash before, so that the result
    // can stand between quotes.
    EXPECT_EQ(Utf::Printable("say \"hi\"\x1B", false, "\"\\"), "say \\\"hi\\\"\\x1b");
    EXPECT_TRUE(Utf::IsControl(0x202E));
    EXPECT_FALSE(Utf::IsControl('['));
}

TEST(UnicodeTextTest, NormalizationFoldsCompatibilityForms) {
    EXPECT_EQ(UnicodeText::NormalizeKC("\xEF\xBC\xA1\xEF\xBC\xA2"), "AB");  // full-width AB
    // Folding the width leaves ka and a separate voicing mark; composition then joins the two into
    // one character.
    EXPECT_EQ(UnicodeText::NormalizeKC("\xEF\xBD\xB6\xEF\xBE\x9E"),
              "\xE3\x82\xAC");  // half-width ka + voicing
    EXPECT_EQ(UnicodeText::NormalizeKC("a\xFF"), "a\xEF\xBF\xBD");
}

TEST(UnicodeTextTest, BlindSearchIgnoresCaseKanaAndWidth) {
    std::u16string text = u"xxあいうxx";
    // Index and length count UTF-16 units of the searched text.
    EXPECT_EQ(UnicodeText::IndexOfBlind(text, u"アイウ")->index, 2u);
    EXPECT_EQ(UnicodeText::IndexOfBlind(text, u"アイウ")->length, 3u);
    EXPECT_TRUE(UnicodeText::ContainsBlind(u"Hello World", u"WORLD"));
    EXPECT_TRUE(UnicodeText::ContainsBlind(u"ＢＡＤword", u"bad"));
    EXPECT_TRUE(UnicodeText::ContainsBlind(u"ｱｲｳ", u"あいう"));
    // Accents are not among the differences ignored.
    EXPECT_FALSE(UnicodeText::ContainsBlind(u"cafe", u"café"));
    EXPECT_FALSE(UnicodeText::ContainsBlind(u"", u"a"));
    EXPECT_EQ(UnicodeText::IndexOfBlind(u"aaa", u"a", 1)->index, 1u);
    // A start beyond the end of the text finds nothing.
    EXPECT_FALSE(UnicodeText::IndexOfBlind(u"aaa", u"a", 9).has_value());
    EXPECT_TRUE(
        UnicodeText::ContainsBlind("\xEF\xBC\xA1"
                                   "bc",
                                   "ABC"));
}

TEST(UnicodeTextTest, RegexEscapeQuotesMetacharacters) {
    EXPECT_EQ(UnicodeText::RegexEscape("a*b?c.d"), "a\\*b\\?c\\.d");
    // The closing ] and } stay bare, while the space and # are escaped because they have a meaning
    // in patterns that ignore white space.
    EXPECT_EQ(UnicodeText::RegexEscape("(x) [y] {z} ^$|+#\\"),
              "\\(x\\)\\ \\[y]\\ \\{z}\\ \\^\\$\\|\\+\\#\\\\");
    EXPECT_EQ(UnicodeText::RegexEscape("\t\n"), "\\t\\n");
}

TEST(EnumTableTest, NamesAndValuesComeFromOneDefinition) {
    EXPECT_EQ(static_cast<int>(Colour::Colour_Blue), 6);
    EXPECT_EQ(eng::EnumToString(Colour::Colour_Red), "Colour_Red");
    EXPECT_EQ(eng::EnumToString(Colour::Colour_Alias), "Colour_Red");  // the first name of a value wins
    // A value without a name prints as its number, and EnumParse reads such a number back.
    EXPECT_EQ(eng::EnumToString(static_cast<Colour>(42)), "42");
    EXPECT_EQ(eng::EnumParse<Colour>("Colour_Blue"), Colour::Colour_Blue);
    EXPECT_EQ(eng::EnumParse<Colour>(" colour_blue ", true), Colour::Colour_Blue);
    EXPECT_FALSE(eng::EnumParse<Colour>("colour_blue").has_value());
    EXPECT_EQ(eng::EnumParse<Colour>("42"), static_cast<Colour>(42));
    // A trailing comma leaves an empty name in the list, and 99999999999 is too large for the
    // 32-bit base type.
    const char* bad[] = {"", "Purple", "4x", "Colour_Red,", "99999999999"};
    for (const char* text : bad) {
        EXPECT_FALSE(eng::EnumParse<Colour>(text).has_value()) << text;
    }
    EXPECT_TRUE(eng::EnumIsDefined(Colour::Colour_Last));
    EXPECT_FALSE(eng::EnumIsDefined(static_cast<Colour>(7)));
    EXPECT_EQ(eng::EnumCount<Colour>(), 5u);
    EXPECT_EQ(eng::EnumValues<Colour>().back(), Colour::Colour_Last);
    EXPECT_EQ(eng::EnumToString(Holder::Inner::Big), "Big");
    EXPECT_EQ(eng::EnumParse<Holder::Inner>("-1"), Holder::Inner::Small);
    // Rights is based on one unsigned byte, so 255 is the largest number it can hold.
    EXPECT_FALSE(eng::EnumParse<Rights>("256").has_value());
}

TEST(EnumTableTest, FlagsCombineWhenAskedFor) {
    Rights rights = Rights::Rights_Read | Rights::Rights_Run;
    EXPECT_TRUE(HasFlag(rights, Rights::Rights_Run));
    EXPECT_FALSE(HasFlag(rights, Rights::Rights_Write));
    // Clears only the Read bit: 1 | 4 is 5, and 5 & ~1 leaves 4.
    rights &= ~Rights::Rights_Read;
    EXPECT_EQ(rights, Rights::Rights_Run);
    // Names separated by commas are combined by OR, here 1 | 2 = 3.
    EXPECT_EQ(eng::EnumParse<Rights>("Rights_Read, Rights_Write"),
              Rights::Rights_Read | Rights::Rights_Write);
}

}  // namespace
