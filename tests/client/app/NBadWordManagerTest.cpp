/*
 * Exercises a chat filter that stars out listed words, matching on normalised text while writing
 * the stars over the caller's original characters. The fixture points the built-in text root at a
 * temporary folder, collects log lines and adds the filter to a fresh object. A test writes its
 * XML tables into that folder first and then gives the filter words, because the kana table is
 * read while the word list is prepared. The optional m_CensoredWords holds the prepared list, and
 * one test leaves it unset so that the first query has to fetch the slang words through the data
 * manager.
 */
#include "client/data/NBadWordManager.h"
#include "client/resources/NBuiltinText.h"
#include "client/data/NDataManager.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A filter on its own object, with a resource folder of the test's own holding (or lacking) the kana table.
class BadWordTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        static int folderCount = 0;
        // The process id separates test programs running at the same time, and the counter
        // separates tests within one process, so no test reads another's tables.
        m_Folder = std::filesystem::temp_directory_path() /
                   ("nclient-badword-" + std::to_string(::getpid()) + "-" + std::to_string(++folderCount));
        std::filesystem::create_directories(m_Folder / "Language");
        // The root is shared by the whole process, so the old value is kept for TearDown to put
        // back.
        m_SavedRoot = NBuiltinText::Root();
        NBuiltinText::SetRoot(m_Folder.string());
        m_Listener = eng::Log::AddListener(
            [this](eng::LogLevel, std::string_view text) { m_Lines.emplace_back(text); });
        m_Filter = eng::SceneObject::Create("Filter")->AddComponent<NBadWordManager>();
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        eng::Log::RemoveListener(m_Listener);
        NBuiltinText::SetRoot(m_SavedRoot);
        std::filesystem::remove_all(m_Folder);
        FrameTest::TearDown();
    }
    void Write(const std::string& name, const std::string& body) {
        std::ofstream out(m_Folder / "Language" / (name + ".xml"), std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>" << body << "</Root>\n";
    }
    void WriteKana() {
        Write("NKanaSet", "<r><key>ぁ</key><value>あ</value></r><r><key>ッ</key><value>ツ</value></r>");
    }
    // Looks for a substring, so a message still counts when the log puts other text around it.
    bool Logged(std::string_view line) const {
        for (const std::string& l : m_Lines) {
            if (l.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path m_Folder;
    std::string m_SavedRoot;
    std::vector<std::string> m_Lines;
    int m_Listener = 0;
    NBadWordManager* m_Filter = nullptr;
};

// The expected text has one star for each original character covered, which can differ from the
// length of the word: "ガス" is two characters but stars three in "ｶﾞｽ".
struct CensorCase {
    const char* name;
    std::vector<std::string> words;
    const char* text;
    const char* expected;
};

TEST_F(BadWordTest, CensorStarsTheGivenTextsOwnCharacters) {
    const std::vector<CensorCase> cases = {
        {"plain", {"bad"}, "so bad here", "so *** here"},
        {"case", {"bad"}, "so BaD", "so ***"},
        {"word at start and end", {"bad"}, "bad and bad", "*** and ***"},
        {"inside a longer word", {"bad"}, "xbadx", "x***x"},
        {"full-width letters", {"bad"}, "ｂａｄ ok ｘ", "*** ok ｘ"},
        {"full-width before keeps later positions", {"ok"}, "ｂａｄ ok", "ｂａｄ **"},
        // half-width ｶﾞ is two units that normalise to one: the stars cover both, the rest stays aligned
        {"half-width kana shortens", {"ガス"}, "ｶﾞｽだよ", "***だよ"},
        {"half-width kana before a word", {"だめ"}, "ｶﾞｶﾞだめ!", "ｶﾞｶﾞ**!"},
        {"katakana against hiragana", {"ばか"}, "バカめ", "**め"},
        {"hiragana against katakana", {"バカ"}, "ばかめ", "**め"},
        {"decomposed input composes", {"é"}, "cafe\xcc\x81!", "caf**!"},
        // ㍿ normalises to four characters: one original character, one star
        {"ligature lengthens", {"株式"}, "㍿です", "*です"},
        {"ligature before a word", {"です"}, "㍿です", "㍿**"},
        {"folded small kana", {"あい"}, "ぁいう", "**う"},
        {"overlapping words: the first wins", {"abc", "cde"}, "abcde", "***de"},
        {"overlapping words: the second still found apart", {"abc", "cde"}, "abc cde", "*** ***"},
        {"player's own stars survive", {"x"}, "a*b", "a*b"},
        {"surrogate pair kept", {"bad"}, "😀bad😀", "😀***😀"},
        {"no word", {"zzz"}, "ｶﾞ ok", "ｶﾞ ok"},
    };
    WriteKana();
    for (const CensorCase& c : cases) {
        // Drops the list of the case before, so its words cannot star this text.
        m_Filter->m_CensoredWords.reset();
        m_Filter->InitBadWordList(c.words);
        EXPECT_EQ(m_Filter->CensorText(c.text), c.expected) << c.name;
        // Finding and censoring have to agree: a word is reported exactly when the expected text
        // differs from the input.
        EXPECT_TRUE(m_Filter->IsBadWordContain(c.text) == (std::string(c.text) != c.expected)) << c.name;
    }
    EXPECT_EQ(m_Filter->CensorText(""), "");
    EXPECT_FALSE(m_Filter->IsBadWordContain(""));
}

TEST_F(BadWordTest, AMissingKanaTableStillFiltersNormalisedTexts) {
    m_Filter->InitBadWordList({"bad", "ばか"});
    EXPECT_TRUE(Logged("InitBadWordList::xmlLanguage/NKanaSet not exist."));
    // With no table the set stays empty, yet "ﾊﾞｶ" still matches "ばか" below, so width, case and
    // the katakana to hiragana match do not depend on it.
    EXPECT_TRUE(m_Filter->m_SteKanaSet.empty());
    ASSERT_TRUE(m_Filter->m_CensoredWords.has_value());
    EXPECT_TRUE(m_Filter->IsBadWordContain("ＢＡＤ"));
    EXPECT_TRUE(m_Filter->IsBadWordContain("ﾊﾞｶ"));
    // The half-width word is three units, ﾊ, ﾞ and ｶ, and gets three stars although the listed
    // word has two characters.
    EXPECT_EQ(m_Filter->CensorText("ﾊﾞｶ ＢＡＤ"), "*** ***");
}

TEST_F(BadWordTest, KanaTableRowsFirstKeyWinsAndBadRowsAreSkipped) {
    // Four rows, one usable: the second repeats a key, the third has a key of two characters and
    // the last has no value.
    Write("NKanaSet",
          "<r><key>ぁ</key><value>あ</value></r><r><key>ぁ</key><value>い</value></r>"
          "<r><key>ab</key><value>x</value></r><r><key>ッ</key></r>");
    // The table folds ぁ to あ, so these three words become the same one and are listed once.
    m_Filter->InitBadWordList({"ぁ", "ぁ", "あ"});
    EXPECT_EQ(m_Filter->m_SteKanaSet.size(), 1u);
    EXPECT_EQ(m_Filter->m_SteKanaSet.at(u'ぁ'), u'あ');
    // The message runs the key and the value together: "ab" and "x" give "abx".
    EXPECT_TRUE(Logged("System.Convert.ToChar() parse Error, Can not Convert abx"));
    // the words are prepared and listed without repeats
    EXPECT_EQ(*m_Filter->m_CensoredWords, std::vector<std::string>{"あ"});
}

TEST_F(BadWordTest, TheSlangTableLoadsOnDemandOnce) {
    WriteKana();
    Write("Slang", "<r><string>bad</string></r><r><string></string></r><r><string>evil</string></r>");
    eng::SceneObject::Create("Loader")->AddComponent<AssetLoader>();
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    data->m_SlangDataPaths = {"Resources/Language/Slang.xml"};
    // No list was prepared, so this query loads the waiting slang file. The row with an empty
    // string is dropped and the path list ends up empty.
    EXPECT_TRUE(m_Filter->IsBadWordContain("EVIL one"));
    EXPECT_EQ(*m_Filter->m_CensoredWords, (std::vector<std::string>{"bad", "evil"}));
    EXPECT_TRUE(data->m_SlangDataPaths.empty());

    NBadWordManager* other = eng::SceneObject::Create("Other")->AddComponent<NBadWordManager>();
    // Clearing the flag lets the second filter's first query ask for a load again, this time of a
    // file that does not exist.
    data->m_SlangDataLoad = false;
    data->m_SlangDataPaths = {"Resources/Language/Missing.xml"};
    EXPECT_EQ(other->CensorText("bad"), "bad");  // nothing handed on: the text passes unchanged
    EXPECT_TRUE(Logged("LoadSlangData::xmlResources/Language/Missing.xml not exist."));
}

TEST_F(BadWordTest, ReplaceAndWildcardHelpers) {
    // The scan goes on behind each match, so "aaa" gives "X" for the first two letters and keeps
    // the last.
    EXPECT_EQ(NBadWordManager::StringReplace("aaa", "aa", "X"), "Xa");
    EXPECT_EQ(NBadWordManager::StringReplace("AbAb", "ab", "-"), "--");
    EXPECT_EQ(NBadWordManager::StringReplace("abc", "", "-"), "abc");
    // An inner star becomes a lazy run and a question mark one character; the next line shows that
    // a leading star is turned into a different group.
    EXPECT_EQ(NBadWordManager::ToRegexPattern("a*b?"), "\\ba.*?b.\\w+");
    EXPECT_EQ(NBadWordManager::ToRegexPattern("*x"), "\\b(^\\b)*?x\\w+");
    // Stars count characters, not bytes: "ばか" is six bytes in UTF-8 but gets two stars.
    EXPECT_EQ(NBadWordManager::StarCensoredMatch("ばか"), "**");
}

}  // namespace
