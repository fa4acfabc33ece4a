/*
 * Checks the client's text helpers: localised terms, money, time, rounding, colours, digests,
 * escapes and paths. A term is answered by the sources in eng::TermStore if there are some, else
 * by a fallback XML table, and a key without text comes back as itself. The fixture tests write
 * that table before they look a term up, while the ShippedTerms tests read the real one and reset
 * it around themselves. Store, settings and table are shared by the whole process, so language,
 * sources and table have to be put in place before a look-up. The remaining tests mostly run rows
 * of input and expected text through one helper.
 */
#include "client/base/NUtil.h"
#include "engine/crypto/Digest.h"
#include "engine/i18n/TermSource.h"
#include "engine/prefs/Settings.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextFormat.h"
#include "tests/client/app/TermFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using apptest::TermTest;

// Label_Ok has two rows on purpose: English must give "OK" and not "Second row", so the first row
// of a key wins. The row without Keys must do no harm to the rows after it.
constexpr std::string_view kTable =
    "<Term><Keys>Label_Ok</Keys><ko>확인</ko><en>OK</en><ja>はい</ja><zh-CN>确定</zh-CN><zh-TW>確定</zh-TW></"
    "Term>"
    "<Term><Keys>Label_Ok</Keys><en>Second row</en></Term>"
    "<Term><en>No term</en></Term>"
    "<Term><Keys>Label_Empty</Keys></Term>"
    "<Term><Keys>Label_KoOnly</Keys><ko>한국어만</ko></Term>";

// Each call adds a source of its own, so the first call already moves Localize from the fallback
// table to the store. The text is registered for English, so look-ups expect it while that is the
// current language.
void AddStoreTerm(std::string_view key, std::string_view text) {
    auto source = std::make_shared<eng::TermSource>("test");
    source->AddTerm("English", key, text);
    eng::TermStore::Get().AddSource(source);
}

TEST_F(TermTest, LocalizeAnswersFromTheFallbackTableWithoutSources) {
    WriteTerms(kTable);
    struct Case {
        std::string language;
        std::string term;
        std::string expected;
    };
    // The two Chinese names pick different columns: 簡體中文 reads zh-CN and 繁體中文 reads zh-TW.
    // Label_KoOnly shows that a text missing in one language is not borrowed from another.
    const Case cases[] = {
        {"English", "Label_Ok", "OK"},
        {"한국어", "Label_Ok", "확인"},
        {"日本語", "Label_Ok", "はい"},
        {"", "Label_Ok", "はい"},  // no saved language reads as Japanese
        {"簡體中文", "Label_Ok", "确定"},
        {"繁體中文", "Label_Ok", "確定"},
        {"Deutsch", "Label_Ok", "Label_Ok"},  // a language the table does not have
        {"English", "Label_Missing", "Label_Missing"},
        {"English", "Label_Empty", "Label_Empty"},  // a row without text is no row
        {"English", "Label_KoOnly", "Label_KoOnly"},
        {"한국어", "Label_KoOnly", "한국어만"},
        {"English", "", ""},
    };
    for (const Case& c : cases) {
        // The table is written once before the loop, so a change of language has to reach the next
        // look-up without a new table.
        eng::TermStore::Get().SetCurrentLanguage(c.language);
        EXPECT_EQ(NUtil::Localize(c.term), c.expected) << c.language << " " << c.term;
    }
}

TEST_F(TermTest, LocalizeAsksOnlyTheStoreOnceItHasSources) {
    WriteTerms(kTable);
    AddStoreTerm("Label_Store", "From the store");
    // An empty text in the store counts as no text, just as an empty row of the table does.
    AddStoreTerm("Label_EmptyText", "");
    EXPECT_EQ(NUtil::Localize("Label_Store"), "From the store");
    EXPECT_EQ(NUtil::Localize("Label_Ok"), "Label_Ok");  // the fallback table is not asked
    EXPECT_EQ(NUtil::Localize("Label_Missing"), "Label_Missing");
    EXPECT_EQ(NUtil::Localize("Label_EmptyText"), "Label_EmptyText");
    EXPECT_EQ(NUtil::Localize(""), "");
}

// The first look-up finds the key in neither place and answers with the key. That miss must not be
// remembered: once a source has the term, the same call gives the source's text.
TEST_F(TermTest, LocalizeWithoutSourcesIgnoresTermsTheStoreLearnsLater) {
    WriteTerms(kTable);
    EXPECT_EQ(NUtil::Localize("Label_Store"), "Label_Store");
    AddStoreTerm("Label_Store", "From the store");
    EXPECT_EQ(NUtil::Localize("Label_Store"), "From the store");
}

// LocalizeKept may reuse an earlier text, so each step here changes one thing the text depends on
// and expects the very next call to notice. The steps build on each other, so their order matters.
TEST_F(TermTest, AKeptTextFollowsTheLanguageTheSourcesAndTheFallbackTable) {
    WriteTerms(kTable);
    EXPECT_EQ(NUtil::LocalizeKept("Label_Ok"), "OK");
    eng::TermStore::Get().SetCurrentLanguage("한국어");
    EXPECT_EQ(NUtil::LocalizeKept("Label_Ok"), "확인");
    // The language changed under the store (its settings cleared or replaced).
    eng::Settings::Main().SetString(eng::TermStore::kLanguageKey, "English");
    EXPECT_EQ(NUtil::LocalizeKept("Label_Ok"), "OK");
    // Its key deleted, or every key, under the store: the text of no saved language, as a fresh look-up.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        // Korean is set again in each pass and its text looked up, so that a Korean text is the
        // one being kept when the key goes. Without this the inequality below would prove nothing.
        eng::Settings::Main().SetString(eng::TermStore::kLanguageKey, "한국어");
        EXPECT_EQ(NUtil::LocalizeKept("Label_Ok"), "확인");
        if (all) {
            eng::Settings::Main().DeleteAll();
        } else {
            eng::Settings::Main().DeleteKey(eng::TermStore::kLanguageKey);
        }
        EXPECT_NE(NUtil::LocalizeKept("Label_Ok"), "확인");
        // Localize serves as the reference here, so the kept text must agree with a fresh look-up
        // whatever language is used when none is saved.
        EXPECT_EQ(NUtil::LocalizeKept("Label_Ok"), NUtil::Localize("Label_Ok"));
    }
    // The loop ends with no saved language, and the table written next has an English text alone.
    eng::Settings::Main().SetString(eng::TermStore::kLanguageKey, "English");
    // Key and language stay the same and just the table differs, so a text kept by key and
    // language alone would still be "OK".
    WriteTerms("<Term><Keys>Label_Ok</Keys><en>Okay</en></Term>");
    EXPECT_EQ(NUtil::LocalizeKept("Label_Ok"), "Okay");
    // The first source takes over from the table even for a key whose text is already kept.
    AddStoreTerm("Label_Ok", "From the store");
    EXPECT_EQ(NUtil::LocalizeKept("Label_Ok"), "From the store");
}

TEST_F(TermTest, TheFallbackTableIsReadOnce) {
    WriteTerms(kTable);
    EXPECT_EQ(NDataManager::GetTermTranslation("Label_Ok"), "OK");
    // With the file gone, the second look-up can get "OK" from memory alone.
    std::filesystem::remove(m_Folder / "Language" / "NSimpleTermDatas.xml");
    EXPECT_EQ(NDataManager::GetTermTranslation("Label_Ok"), "OK");
}

// Covers three states in turn: no table written, an empty file, and XML that breaks off before its
// closing tags. None may throw or yield an empty text.
TEST_F(TermTest, AMissingOrBrokenTableLeavesEveryTermAsItsKey) {
    EXPECT_EQ(NDataManager::GetTermTranslation("Label_Ok"), "Label_Ok");
    WriteRaw("");
    EXPECT_EQ(NDataManager::GetTermTranslation("Label_Ok"), "Label_Ok");
    // Capturing starts after the first two states, so the error found below comes from the
    // unclosed table.
    eng::testing::LogCapture log;
    WriteRaw("<NSimpleTermDatas><Term><Keys>Label_Ok</Keys>");
    EXPECT_EQ(NDataManager::GetTermTranslation("Label_Ok"), "Label_Ok");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Language/NSimpleTermDatas"));
}

// Tries both ways out of the folder, climbing with ".." and an absolute path. The log is searched
// once at the end, so it proves a refusal was logged, not one for each path.
TEST_F(TermTest, ResourcePathsCannotLeaveTheResourceFolder) {
    eng::testing::LogCapture log;
    EXPECT_FALSE(NBuiltinText::Load("../outside"));
    EXPECT_FALSE(NBuiltinText::Load("/etc/passwd"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Built-in resource path refused"));
}

TEST(ShippedTerms, TheSampleTableCarriesTheTimeFormats) {
    // This test has no fixture, so it drops a table and sources left by earlier tests itself. A
    // source left in the store could answer in place of the shipped table.
    NDataManager::ResetTermTable();
    eng::TermStore::Get().ClearSources();
    eng::TermStore::Get().SetCurrentLanguage("English");
    EXPECT_EQ(NDataManager::GetTermTranslation("Time_Label_Day"), "d");
    EXPECT_EQ(NDataManager::GetTermTranslation("Fomat_Time_Mt_D_H_M"), "{0}/{1} {2}:{3}");
    // Language and table are reset again so that later tests do not inherit English or the shipped
    // rows.
    eng::TermStore::Get().SetCurrentLanguage("");
    NDataManager::ResetTermTable();
}

// Every time value of the shipped table shows its number, in each language it is read in: a time of a day or
// more (a raid's time left) read "day" alone.
TEST(ShippedTerms, EveryTimeValueShowsItsNumberInEachLanguage) {
    const char* keys[] = {"Time_Value_Day", "Time_Value_Hour", "Time_Value_Minute", "Time_Value_Second",
                          "Time_Value_D2_Minute", "Time_Value_D2_Second"};
    for (const char* language : {"English", "한국어", "日本語", "簡體中文", "繁體中文"}) {
        NDataManager::ResetTermTable();
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage(language);
        for (const char* key : keys) {
            SCOPED_TRACE(std::string(language) + " " + key);
            // A format without its placeholder loses the 37 and fails. So does a key missing from
            // the table, because the look-up then returns the key, and none of these keys contains
            // "37".
            EXPECT_NE(eng::TextFormat::Format(NDataManager::GetTermTranslation(key), 37).find("37"),
                      std::string::npos);
        }
    }
    eng::TermStore::Get().SetCurrentLanguage("English");
    // 2 * 86400 + 5 seconds is two days and five seconds; the rest below a day is dropped, leaving
    // "2 d".
    EXPECT_EQ(NDataManager::GetTimeText(2 * 86400 + 5, false), "2 d");
    eng::TermStore::Get().SetCurrentLanguage("");
    NDataManager::ResetTermTable();
}

// With p 1 shortening starts at 10000, with p 0 at 1000. Above that the number is divided by 1000
// and cut, not rounded: 1234567 gives 1234.567 and so "1,234K", and 999.99 stays "999". Negative
// numbers lie below the threshold and are written in full. K is the largest unit, so 1e12 becomes
// a grouped count of thousands.
TEST(MoneyText, NumbersAreGroupedAndShortenedFromTheThreshold) {
    struct Case {
        double number;
        int p;
        std::string expected;
    };
    const Case cases[] = {
        {9999, 1, "9,999"},       {10000, 1, "10K"},  {1234567, 1, "1,234K"},
        {10999.9, 1, "10K"},      {999, 0, "999"},    {1000, 0, "1K"},
        {1999.9, 0, "1K"},        {999.99, 0, "999"}, {-1234, 0, "-1,234"},
        {-123456, 1, "-123,456"}, {0, 0, "0"},        {1e12, 0, "1,000,000,000K"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::GetMoneyString(c.number, c.p), c.expected) << c.number << " p=" << c.p;
    }
}

// The text overload groups without shortening, so 1234567 keeps its digits. Unlike the number
// overload it rounds fractions, and text that is no number reads as 0.
TEST(MoneyText, TextsAreReadAndGrouped) {
    EXPECT_EQ(NUtil::GetMoneyString(std::string_view("1234567")), "1,234,567");
    EXPECT_EQ(NUtil::GetMoneyString(std::string_view("0")), "0");
    EXPECT_EQ(NUtil::GetMoneyString(std::string_view("2.5")), "3");  // halves away from zero
    EXPECT_EQ(NUtil::GetMoneyString(std::string_view("abc")), "0");
    // Whole numbers written out, grouped as they stand, read as any number text would.
    const std::pair<const char*, const char*> whole[] = {
        {"123", "123"},
        {"1000", "1,000"},
        {"-1234", "-1,234"},
        {"007", "7"},
        {"-0", "0"},
        {"-", "0"},
        {"999999999999999", "999,999,999,999,999"},
        {"1234567890123456", "1,234,567,890,123,456"},
        {"12a", "0"},
        {"", "0"},
    };
    // Leading zeros and the sign of "-0" go, as they would after parsing. "12a" is refused as a
    // whole instead of being read as 12. The 15 and 16 digit rows guard against digits lost in a
    // conversion.
    for (const auto& [text, expected] : whole) {
        EXPECT_EQ(NUtil::GetMoneyString(std::string_view(text)), expected) << '"' << text << '"';
    }
}

TEST(MoneyText, GroupedAmountsReadBackWhole) {
    struct Case {
        std::string text;
        std::uint64_t expected;
    };
    // Commas are dropped wherever they stand, then the rest must be a whole unsigned 64-bit
    // number. The largest value, 18446744073709551615, is kept, and one more gives 0 instead of
    // wrapping round. A sign or a letter also gives 0.
    const Case cases[] = {
        {",1234", 1234},
        {"1,234", 1234},  // the amount input's own grouped text
        {"1,234,567", 1234567},
        {"18,446,744,073,709,551,615", 18446744073709551615ull},
        {"18446744073709551616", 0},
        {"", 0},
        {",,,", 0},
        {"12a", 0},
        {"-5", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::GetMoneyNumber(c.text), c.expected) << c.text;
    }
    // Goes full circle: grouped text to number, number to plain digits, and digits back to the
    // same grouped text.
    EXPECT_EQ(NUtil::GetMoneyString(std::to_string(NUtil::GetMoneyNumber("1,234,567"))), "1,234,567");
}

TEST(TimeText, SimpleFormsUseLettersAndColons) {
    struct Case {
        eng::TimeSpan span;
        std::string expected;
    };
    // The largest non-zero unit picks the form. Days show hours and minutes, hours show minutes,
    // and both drop the seconds without padding; below an hour it is minutes and seconds padded to
    // two digits. A negative span gives an empty text.
    const Case cases[] = {
        {eng::TimeSpan(1, 2, 3, 0), "1D:2H:3M"},
        {eng::TimeSpan(2, 5, 9), "2H:5M"},
        {eng::TimeSpan(0, 5, 7), "05:07"},
        {eng::TimeSpan(0, 0, 42), "00:42"},
        {eng::TimeSpan::Zero(), "00:00"},
        {eng::TimeSpan(0, 0, -5), ""},
        {eng::TimeSpan(-1), ""},
        {eng::TimeSpan(1, 0, 0, 0), "1D:0H:0M"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::GetTimeSimpleString(c.span), c.expected) << c.span.ToString();
    }
}

// The P and T prefixes show which family of formats a text came from, so a helper that used the
// other family's term would be caught.
TEST_F(TermTest, TimeTextsFillTheirLocalisedFormats) {
    WriteTerms(
        "<Term><Keys>Fomat_PeriodTime_D_H</Keys><en>P{0}d{1}h</en></Term>"
        "<Term><Keys>Fomat_PeriodTime_H_M</Keys><en>P{0}h{1}m</en></Term>"
        "<Term><Keys>Fomat_PeriodTime_M_S</Keys><en>P{0}m{1}s</en></Term>"
        "<Term><Keys>Fomat_PeriodTime_S</Keys><en>P{0}s</en></Term>"
        "<Term><Keys>Fomat_Time_D_H_M</Keys><en>T{0}d{1}h{2}m</en></Term>"
        "<Term><Keys>Fomat_Time_H_M</Keys><en>T{0}h{1}m</en></Term>"
        "<Term><Keys>Fomat_Time_M_S</Keys><en>T{0}m{1}s</en></Term>"
        "<Term><Keys>Fomat_Time_S</Keys><en>T{0}s</en></Term>"
        "<Term><Keys>Fomat_Time_Mt_D_H_M</Keys><en>{0}/{1} {2}:{3}</en></Term>");
    struct Case {
        eng::TimeSpan span;
        std::string remain;
        std::string time;
    };
    // The forms differ for a day or more: 2 days 3:04:05 reads "P2d3h" as remaining time but
    // "T2d3h4m" as time. A full day still shows its zero parts.
    const Case cases[] = {
        {eng::TimeSpan(1, 0, 0, 0), "P1d0h", "T1d0h0m"},
        {eng::TimeSpan(2, 3, 4, 5), "P2d3h", "T2d3h4m"},
        {eng::TimeSpan(3, 4, 5), "P3h4m", "T3h4m"},
        {eng::TimeSpan(0, 4, 5), "P4m5s", "T4m5s"},
        {eng::TimeSpan(0, 0, 59), "P59s", "T59s"},
        {eng::TimeSpan(0, 0, -3), "P-3s", "T-3s"},  // a negative span falls through to the seconds
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::GetRemainTimeString(c.span), c.remain) << c.span.ToString();
        EXPECT_EQ(NUtil::GetTimeString(c.span), c.time) << c.span.ToString();
    }
    // The format has bare placeholders, so the padding to two digits must come from the helper.
    // Seconds are cut, not rounded: 23:59:58 stays 23:59. The December row would reveal month and
    // day swapped.
    EXPECT_EQ(NUtil::GetDateTimeString(eng::DateTime(2024, 3, 3, 9, 5)), "03/03 09:05");
    EXPECT_EQ(NUtil::GetDateTimeString(eng::DateTime(2023, 12, 25, 23, 59, 58)), "12/25 23:59");
    EXPECT_EQ(NUtil::GetDateTimeString(eng::DateTime(2023, 10, 1, 0, 0)), "10/01 00:00");
}

// No table is written here, so the key itself is used as the format. It has no placeholder, and
// the 5 seconds do not appear.
TEST_F(TermTest, AMissingFormatTermShowsItsKey) {
    EXPECT_EQ(NUtil::GetTimeString(eng::TimeSpan(0, 0, 5)), "Fomat_Time_S");
}

TEST(Calendar, LastDayOfTheMonth) {
    struct Case {
        int year;
        int month;
        int expected;
    };
    // 1900 is divisible by 100 but not by 400, so it is no leap year, while 2000 is. December 9999
    // guards against stepping into the year 10000 to find the last day. A month out of range gives
    // 0.
    const Case cases[] = {{2024, 2, 29}, {2023, 2, 28}, {2023, 12, 31}, {2023, 4, 30},
                          {1900, 2, 28}, {2000, 2, 29}, {9999, 12, 31}, {2023, 13, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::GetLastDay(c.year, c.month), c.expected) << c.year << "-" << c.month;
    }
}

TEST(Rounding, TiesGoToTheEvenNeighbour) {
    struct Case {
        float value;
        int digits;
        std::string text;
    };
    // 2.5, 1.25 and 0.125 are exact in binary, so they are true ties and go to the even digit.
    // Trailing zeros are not written, so 1.0 with 3 digits is "1". Odd digit counts are tolerated:
    // -1 does not round 7 to tens, and 99 leaves 1.5 as it is.
    const Case cases[] = {
        {2.5f, 0, "2"},      {3.5f, 0, "4"},          {-2.5f, 0, "-2"}, {1.25f, 1, "1.2"}, {1.35f, 1, "1.4"},
        {0.125f, 2, "0.12"}, {123.456f, 2, "123.46"}, {1.0f, 3, "1"},   {7.0f, -1, "7"},   {1.5f, 99, "1.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::RoundToStr(c.value, c.digits), c.text) << c.value << " " << c.digits;
    }
    EXPECT_FLOAT_EQ(NUtil::Round(2.5f, 0), 2.0f);
    // 0.12 has no exact float, hence the comparison with a small tolerance.
    EXPECT_FLOAT_EQ(NUtil::Round(0.125f, 2), 0.12f);
}

// Channels are clamped to 0..1, multiplied by 255 and cut: 0.5 gives 127.5 and so 7F, 0.999 gives
// 254.745 and so FE. Alpha is not written.
TEST(ColourText, BytesAreClampedAndTruncated) {
    EXPECT_EQ(NUtil::ToRGBHex(eng::Color{1.0f, 0.5f, 0.0f, 1.0f}), "FF7F00");
    EXPECT_EQ(NUtil::ToRGBHex(eng::Color{2.0f, -1.0f, 0.999f, 0.0f}), "FF00FE");
    struct Case {
        float value;
        std::uint8_t expected;
    };
    // NaN fails every ordered comparison, so a simple clamp can let it through, and converting it
    // to an integer is undefined. It has to come out as 0.
    const Case cases[] = {{0.0f, 0}, {1.0f, 255}, {0.5f, 127}, {-3.0f, 0}, {7.0f, 255}, {std::nanf(""), 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::ToByte(c.value), c.expected) << c.value;
    }
}

TEST(DigestText, Md5IsLowerCaseHexAndVerifiesIgnoringCase) {
    EXPECT_EQ(NUtil::GetMd5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(NUtil::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The digest is taken over the UTF-8 bytes of the text, here the three bytes of one Korean
    // syllable.
    EXPECT_EQ(NUtil::GetMd5Hash("한"), eng::Digest::Md5Hex("\xED\x95\x9C"));
    EXPECT_TRUE(NUtil::VerifyMd5Hash("abc", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(NUtil::VerifyMd5Hash("abd", "900150983cd24fb0d6963f7d28e17f72"));
    // The first half of the right digest is not enough; the full length must match.
    EXPECT_FALSE(NUtil::VerifyMd5Hash("abc", "900150983cd24fb0"));
}

// Even plain letters are escaped, unlike in usual URL encoding, and each byte takes two upper-case
// hex digits, so a tab is "%09" and not "%9".
TEST(PercentText, EveryUtf8ByteIsEscaped) {
    EXPECT_EQ(NUtil::ConvertToUTF8("ab"), "%61%62");
    EXPECT_EQ(NUtil::ConvertToUTF8("\t"), "%09");
    EXPECT_EQ(NUtil::ConvertToUTF8("한"), "%ED%95%9C");
    EXPECT_EQ(NUtil::ConvertToUTF8(""), "");
    EXPECT_EQ(NUtil::ConvertToUTF8("\xFF"), "%EF%BF%BD");  // an invalid byte as the replacement character
}

TEST(PathText, ExtensionSwap) {
    struct Case {
        std::string path;
        std::string expected;
    };
    // The path is cut at the first occurrence and the new extension added, so "a.xml.old" loses
    // ".old" too. If that occurrence is at position 0 or there is none, the path stays unchanged,
    // and a later occurrence is not tried.
    const Case cases[] = {
        {"bundle/xml/a.xml", "bundle/xml/a.bytes"},
        {"a.xml.old", "a.bytes"},
        {".xml", ".xml"},
        {".xml/a.xml", ".xml/a.xml"},  // the first occurrence starts the path
        {"bundle/a.txt", "bundle/a.txt"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::ReplaceExt(c.path, ".xml", ".bytes"), c.expected) << c.path;
    }
}

TEST(PlaceholderCount, TheSmallerBraceCount) {
    struct Case {
        std::string text;
        int expected;
    };
    // Opening and closing braces are counted separately and the smaller count wins, so "{ open"
    // has 1 and 0 and gives 0. Order and escaping are ignored: "}{" counts 1 and "{{0}}" counts 2.
    const Case cases[] = {{"{0} and {1}", 2}, {"{ open", 0}, {"}{", 1}, {"", 0}, {"{{0}}", 2}, {"none", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(NUtil::GetStrngParamCount(c.text), c.expected) << c.text;
    }
}

TEST(SiPrefixes, OneRowOfThousands) {
    // Must stop the test on failure, because indexing an empty list below would be undefined.
    ASSERT_EQ(NUtil::sm_SiPrefixs.size(), 1u);
    EXPECT_EQ(NUtil::sm_SiPrefixs[0].m_prefix, "K");
    // The same 10000 at which the money texts with p 1 begin to shorten.
    EXPECT_DOUBLE_EQ(NUtil::sm_SiPrefixs[0].GetNum(1), 10000.0);
}

}  // namespace
