// The one rule set for what players write: the lengths, the nickname alphabet for names, no control byte or
// direction override anywhere, and the forbidden words refused in names and guild texts, starred in chat
// lines and letters.
#include "client/data/NBadWordManager.h"
#include "client/data/NPlayerText.h"
#include "engine/core/SceneObject.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = NPlayerTextKind;
using Fault = NPlayerTextFault;

// The explicit length keeps the NUL and the b; built from the literal alone, the string would end
// after the a.
const std::string kNul("a\0b", 3);
// These three bytes are U+202E, the right-to-left override, in UTF-8. The literal is split because
// c and d are hex digits and would otherwise be read as part of the \xAE escape.
const std::string kRightToLeft =
    "ab\xE2\x80\xAE"
    "cd";

// Repeats a whole character, which may be several bytes; the fill constructor of std::string
// repeats only single bytes.
std::string Repeated(const std::string& character, int times) {
    std::string text;
    for (int n = 0; n < times; ++n) {
        text += character;
    }
    return text;
}

class PlayerTextTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The component belongs to its scene object, so m_Filter is a plain pointer that this
        // class does not delete. It is created after the base SetUp has run.
        m_Filter = eng::SceneObject::Create("Filter")->AddComponent<NBadWordManager>();
        // One lower-case word is enough for the cases below: "Cheaters" is refused too, so the
        // match ignores letter case and also finds the word inside a longer one.
        m_Filter->InitBadWordList({"cheater"});
    }
    NBadWordManager* m_Filter = nullptr;
};

TEST_F(PlayerTextTest, EveryKindKeepsItsLengthsAlphabetAndWords) {
    struct Case {
        Kind kind;
        // A std::string and not a char pointer, so that kNul reaches the check with all three
        // bytes.
        std::string text;
        Fault fault;
    };
    // Most length cases sit right at a limit. Letters count UTF-16 units: 80 two-byte characters
    // are 80 units and pass, 40 four-byte ones are also 80 and pass, and 41 make 82 and fail.
    const Case cases[] = {
        {Kind::NickName, "Nova", Fault::None},
        {Kind::NickName, "", Fault::Empty},
        {Kind::NickName, "N", Fault::Length},
        {Kind::NickName, "Abcdefghijklmn", Fault::None},  // ASCII names may be twice as long
        {Kind::NickName, "Abcdefghijklmno", Fault::Length},
        {Kind::NickName, "[ff0000]Evil", Fault::Character},
        {Kind::NickName, "No va", Fault::Character},
        {Kind::NickName, "cheater", Fault::BadWord},
        {Kind::GuildName, "Alpha", Fault::None},
        {Kind::GuildName, "[ff0000]Evil", Fault::Character},
        {Kind::GuildName, kNul, Fault::Character},
        {Kind::GuildName, kRightToLeft, Fault::Character},
        {Kind::GuildName, "\x1B[31mRed", Fault::Character},
        {Kind::GuildName, std::string(100000, 'a'), Fault::Length},
        {Kind::GuildName, "Cheaters", Fault::BadWord},
        {Kind::GuildIntro, "", Fault::None},
        {Kind::GuildIntro, "[ff0000]all welcome[-]\nsecond line", Fault::None},  // shown escaped
        {Kind::GuildIntro, std::string(51, 'a'), Fault::Length},
        {Kind::GuildIntro, "no cheater here", Fault::BadWord},
        {Kind::GuildIntro, kRightToLeft, Fault::Character},
        {Kind::GuildNotice, "war at nine\n[b]be there[/b]", Fault::None},
        {Kind::GuildNotice, "bell\x07", Fault::Character},
        {Kind::GuildNotice, "a cheater", Fault::BadWord},
        {Kind::SelfIntroduction, "h", Fault::Length},
        {Kind::SelfIntroduction, "hello", Fault::None},
        {Kind::SelfIntroduction,
         "\xC2\x9B"
         "31m",
         Fault::Character},                                   // the C1 CSI
        {Kind::SelfIntroduction, "a\xFF", Fault::Character},  // not UTF-8
        {Kind::Letter, "", Fault::Empty},
        {Kind::Letter, "you cheater", Fault::None},         // starred, not refused
        {Kind::Letter, std::string(80, 'a'), Fault::None},  // PostMessageMax
        {Kind::Letter, std::string(81, 'a'), Fault::Length},
        {Kind::Letter, Repeated("\xC3\xA9", 80), Fault::None},          // one unit a character, not two bytes
        {Kind::Letter, Repeated("\xF0\x9F\x98\x80", 40), Fault::None},  // two units a character
        {Kind::Letter, Repeated("\xF0\x9F\x98\x80", 41), Fault::Length},
        {Kind::Chat, "you cheater", Fault::None},
        {Kind::Chat, "two\nlines", Fault::Character},
        {Kind::Chat, std::string(51, 'a'), Fault::Length},
    };
    for (const Case& c : cases) {
        // The text is cut to 40 bytes because one case is 100000 bytes long and would flood a
        // failure message.
        SCOPED_TRACE(eng::EnumToString(c.kind) + " " + c.text.substr(0, 40));
        EXPECT_EQ(NPlayerText::Check(c.kind, c.text, m_Filter), c.fault);
    }
    // Without a filter no word is forbidden; everything else holds.
    EXPECT_EQ(NPlayerText::Check(Kind::NickName, "cheater", nullptr), Fault::None);
    // The alphabet rule does not depend on the filter, so the NUL is still refused.
    EXPECT_EQ(NPlayerText::Check(Kind::NickName, kNul, nullptr), Fault::Character);
}

TEST_F(PlayerTextTest, ChatLinesAndLettersAreStarredNamesAreNot) {
    // Each letter of the word becomes one star, seven for "cheater", so the line keeps its length.
    EXPECT_EQ(NPlayerText::Starred(Kind::Chat, "you cheater", m_Filter), "you *******");
    // The match ignores letter case, and the text around the word, including the exclamation mark,
    // stays as written.
    EXPECT_EQ(NPlayerText::Starred(Kind::Letter, "You CHEATER!", m_Filter), "You *******!");
    // A guild notice comes back unchanged even with a forbidden word in it, because Check refuses
    // such a text instead.
    EXPECT_EQ(NPlayerText::Starred(Kind::GuildNotice, "a cheater", m_Filter), "a cheater");
    EXPECT_EQ(NPlayerText::Starred(Kind::Chat, "you cheater", nullptr), "you cheater");
}

}  // namespace
