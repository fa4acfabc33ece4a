// The stand-in keeps the client's rules for what players write before it stores a text: a nickname, a guild's
// name, introduction and notice, a self-introduction and a letter. A refused text gets its family's code and
// changes nothing; a letter's forbidden words are starred.
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/net/packets/social/WebPacketPostSend.h"
#include "client/net/packets/social/WebPacketUserEditSelfIntroduction.h"
#include "engine/codec/JsonCodec.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/FriendHandlers.h"
#include "testing/gameserver/GuildHandlers.h"
#include "testing/gameserver/PostHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using C = WebResultCode;

// The length is given because the text holds a NUL: built from the literal alone, the string would
// end at "Ev" and the cases would send a harmless name. With 5 it keeps E, v, NUL, i, l.
const std::string kNul("Ev\0il", 5);
// E2 80 AE is the UTF-8 form of U+202E, the right-to-left override, so the string is 7 bytes long
// but shows as few visible letters.
const std::string kRightToLeft =
    "Ev\xE2\x80\xAE"
    "il";

// Sends texts to the nickname, guild, friend and post handlers over one in-memory store and
// compares reply codes and the encoded store. Guild and nickname requests name their player by
// session key; the self-introduction and the letter go straight to a handler table with the
// account passed in. Both ways end in a JSON reply that Code reads, while State turns the whole
// store into one string for a before and after comparison. SetUp must have made ann and bob first,
// since every helper relies on them.
class PlayerTextRulesTest : public ::testing::Test {
public:
    // No login takes place: the session keys are written straight into the accounts, and the
    // requests below must use the same "key-ann" and "key-bob".
    void SetUp() override {
        m_Store.Texts().SetForbiddenWords({"cheater"});
        for (const char* name : {"ann", "bob"}) {
            m_Store.SetHeroes(name, {});
            AccountStore::Account& account = Of(name);
            account.sessionKey = std::string("key-") + name;
            account.nickName = name;
            account.userInfo.gold = 1'000'000;
        }
        // Letters go only between friends.
        Of("ann").social.friends[Of("bob").userNo] = eng::DateTime::Now();
        // The friendship is entered on both sides, each list keyed by the other player's userNo.
        Of("bob").social.friends[Of("ann").userNo] = eng::DateTime::Now();
    }
    // Goes from the social id to the userNo and from there to the stored account, so a change
    // through the reference changes the store. Neither lookup is checked; the name must be one
    // SetUp added.
    AccountStore::Account& Of(const char* name) {
        return *m_Store.FindByUserNo(m_Store.FindBySocialId(name)->userNo);
    }
    // Reads only the header that replies share, so one helper serves every family. A body that
    // does not decode, such as the empty string of an unanswered packet, fails the test here but
    // does not stop it.
    static C Code(const std::string& body) {
        ResponsePacketHeader reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(body, reply)) << body;
        return reply.ret_code;
    }
    template <class Request>
    static std::string Json(const Request& request) {
        return eng::JsonCodec::Encode(request);
    }
    // A guild request of ann's.
    template <class Request>
    std::string Guild(const std::string& packet, Request request) {
        // The request is a copy, so the caller's record keeps its own session key. The key is all
        // that tells the handler who asks.
        request.session_key = "key-ann";
        return GuildHandlers::Answer(m_Store, packet, Json(request)).value_or("");
    }
    // Covers the accounts and the shared data together, so a stray change to a guild shows as well
    // as one to a player.
    std::string State() {
        return testing_gameserver::AccountFile::Encode(m_Store.AccountsForTest(), m_Store.Shared());
    }

    using GuildHandlers = testing_gameserver::GuildHandlers;
    AccountStore m_Store;
};

TEST_F(PlayerTextRulesTest, EveryFamilyRefusesWhatTheRulesRefuseAndChangesNothing) {
    WebPacket::GuildCreateRecords::Request founding;
    founding.guild_name = "Alpha";
    // A frame and a symbol of the emblem table.
    founding.guild_mark_layer1 = 1;
    founding.guild_mark_layer2 = 2;
    // The notice and introduction edits below need ann to be in a guild, so the test stops here if
    // the founding fails.
    ASSERT_EQ(Code(Guild("GuildCreate", founding)), C::OK);

    // The name is encoded by the codec before it is joined into the body, so that an ESC or a
    // quote reaches the handler as part of the name and does not break the JSON. This request is
    // bob's; the others are ann's.
    const auto nickname = [this](const std::string& name) {
        return m_Store
            .Answer("UserNickRegist",
                    "{\"session_key\":\"key-bob\",\"nick_name\":" + eng::JsonCodec::Encode(name) + "}", "")
            .value_or("");
    };
    // Names are tried with the check packet, yet the codes expected are those of guild creation.
    const auto nameCheck = [this](const std::string& name) {
        WebPacket::GuildNameCheckRecords::Request request;
        request.guild_name = name;
        return Guild("GuildNameCheck", request);
    };
    // Both texts travel in every edit, so a case leaves the other one empty. The case with an
    // empty notice and a forbidden introduction must get the introduction's code, which shows that
    // an empty notice passes.
    const auto edit = [this](const std::string& notice, const std::string& intro) {
        WebPacket::GuildInfoEditRecords::Request request;
        request.isNotice = true;
        request.guild_notice = notice;
        request.guild_intro = intro;
        return Guild("GuildInfoEdit", request);
    };
    const auto introduction = [this](const std::string& text) {
        WebPacket::UserEditSelfIntroductionRecords::Request request;
        request.selfIntroduction = text;
        return testing_gameserver::FriendHandlers::Table().at("UserEditSelfIntroduction")(m_Store, Of("ann"),
                                                                                          Json(request));
    };
    // The friend is named by bob's userNo written as decimal text.
    const auto letter = [this](const std::string& text) {
        WebPacket::PostSendRecords::Request request;
        request.friend_seq = std::to_string(Of("bob").userNo);
        request.post_text = text;
        return testing_gameserver::PostHandlers::Table().at("PostSend")(m_Store, Of("ann"), Json(request));
    };
    // Each request is held as a function and not as its answer, so nothing is sent while the table
    // is built and the snapshot below still comes before the first request.
    struct Case {
        const char* what;
        std::function<std::string()> ask;
        C code;
    };
    // The LENGTH codes also stand for characters that are not allowed: kNul is only 5 bytes long
    // and still gets one. "Cheaters" shows that a forbidden word is found whatever its case and
    // inside a longer word.
    const Case cases[] = {
        {"markup in a guild name", [&] { return nameCheck("[ff0000]Evil"); },
         C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH},
        {"NUL in a guild name", [&] { return nameCheck(kNul); }, C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH},
        {"override in a guild name", [&] { return nameCheck(kRightToLeft); },
         C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH},
        {"a forbidden guild name", [&] { return nameCheck("Cheaters"); },
         C::ERROR_GUILD_CREATE_GUILD_NAME_IS_SLANG},
        {"a long guild name", [&] { return nameCheck(std::string(100000, 'a')); },
         C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH},
        {"a guild name led by a combining mark", [&] { return nameCheck("\u3099\u304b\u304d"); },
         C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH},
        {"an unassigned point in a guild name", [&] { return nameCheck("\u304b\u3097"); },
         C::ERROR_GUILD_CREATE_GUILD_NAME_LENGTH},
        {"a nickname led by a combining mark", [&] { return nickname("\u309a\u3042\u3044"); },
         C::ERROR_NICK_SP},
        {"an unassigned point in a nickname", [&] { return nickname("\u2e9a\u540d"); }, C::ERROR_NICK_SP},
        {"markup in a nickname", [&] { return nickname("[ff0000]Bob"); }, C::ERROR_NICK_SP},
        {"ESC in a nickname", [&] { return nickname("\x1B[31mBob"); }, C::ERROR_NICK_SP},
        {"a forbidden nickname", [&] { return nickname("cheater"); }, C::ERROR_NICK_IS_SLANG},
        {"a short nickname", [&] { return nickname("b"); }, C::ERROR_NICK_LENGTH},
        {"a forbidden notice", [&] { return edit("you cheater", ""); }, C::ERROR_GUILD_NOTICE_IS_SLANG},
        {"BEL in a notice", [&] { return edit("come\x07", ""); }, C::ERROR_GUILD_NOTICE_LENGTH},
        {"a forbidden introduction", [&] { return edit("", "cheater"); },
         C::ERROR_GUILD_CREATE_GUILD_INTRO_IS_SLANG},
        {"override in a self-introduction", [&] { return introduction(kRightToLeft); },
         C::ERROR_FRIEND_SELF_INTRODUCTION_LENGTH},
        {"a forbidden self-introduction", [&] { return introduction("a cheater"); },
         C::ERROR_FRIEND_SELF_INTRODUCTION_LENGTH},
        {"NUL in a letter", [&] { return letter(kNul); }, C::ERROR_POST_TEXT_TOO_LONG},
        {"a letter past PostMessageMax", [&] { return letter(std::string(81, 'a')); },
         C::ERROR_POST_TEXT_TOO_LONG},
    };
    // Taken after the founding, so the new guild is part of the state that must stay as it is.
    const std::string before = State();
    for (const Case& c : cases) {
        EXPECT_EQ(Code(c.ask()), c.code) << c.what;
    }
    // Compared once after all the cases: a difference tells that some request changed the store,
    // not which one.
    EXPECT_EQ(State(), before) << "a refused text changes nothing";

    // What passes is stored; a letter's forbidden word is starred on the way into the friend's box.
    EXPECT_EQ(Code(nickname("Bobby")), C::OK);
    // A notice may hold markup and a line break, though a guild name with a colour tag was refused
    // above.
    EXPECT_EQ(Code(edit("[b]war at nine[/b]\nbe there", "all welcome")), C::OK);
    EXPECT_EQ(Code(letter("you cheater")), C::OK);
    // Exactly one letter shows that the refused ones left nothing in the box, and it guards the
    // index below.
    ASSERT_EQ(Of("bob").social.posts.size(), 1u);
    // One star for each letter: the seven of "cheater" become seven stars and the rest stays.
    EXPECT_EQ(Of("bob").social.posts[0].message, "you *******");
    // The longest letter that passes; the table above refuses 81 characters.
    EXPECT_EQ(Code(letter(std::string(80, 'a'))), C::OK) << "a letter of PostMessageMax characters";
}

}  // namespace
