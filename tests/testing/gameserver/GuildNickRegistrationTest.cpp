// A nickname registration names the account in every guild row that lists it: its member row (and the
// guild's master name when it is the master) and its join requests. The rows are found through the store's
// index of members and join requests, which follows every change of the guilds, saved between
// registrations or still handed out for change.
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GuildHandlers.h"
#include "tests/support/StandinAnswers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::GuildHandlers;
using testing_gameserver::GuildRecord;

class GuildNickRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"ann", "bob", "cid", "dan"}) {
            const auto login =
                m_Store.Answer("UserLogin", R"({"social_id":")" + std::string(name) + "\"}", "host");
            ASSERT_TRUE(login) << name;
            m_Sessions[name] = nlohmann::json::parse(*login).value("session_key", std::string());
            m_Users[name] = m_Store.FindBySocialId(name)->userNo;
        }
        for (const std::uint64_t seq : {7u, 8u}) {
            m_Store.Shared().guilds.guilds.emplace_back().info.guild_seq = seq;
        }
        Join(7, "ann", NGuildGrade::Master);
        Join(8, "bob", NGuildGrade::Master);
        Ask(7, "bob");
        Ask(7, "cid");
        Ask(8, "cid");
        m_Store.Save();
    }
    GuildRecord& Guild(std::uint64_t seq) { return *GuildHandlers::FindGuild(m_Store.Shared().guilds, seq); }
    void Join(std::uint64_t seq, const char* who, NGuildGrade grade) {
        NetGuildMemberInfo& member = Guild(seq).members.emplace_back();
        member.user_seq = m_Users[who];
        member.guild_member_grade = grade;
    }
    void Ask(std::uint64_t seq, const char* who) {
        Guild(seq).requests.emplace_back().user_seq = m_Users[who];
    }
    WebResultCode Register(const char* who, const std::string& nick) {
        const auto answer = m_Store.Answer(
            "UserNickRegist", R"({"session_key":")" + m_Sessions[who] + R"(","nick_name":")" + nick + "\"}",
            "host");
        return answer ? testsupport::CodeOf(*answer) : WebResultCode::ERROR_WRONG_COMMAND;
    }
    // Every guild row naming the account, as "seq:kind:name", kinds m(ember), M(aster's name), r(equest).
    std::string RowsOf(const char* who) const {
        std::string rows;
        const std::uint64_t userNo = m_Users.at(who);
        for (const GuildRecord& guild : std::as_const(m_Store).Shared().guilds.guilds) {
            const std::string seq = std::to_string(guild.info.guild_seq);
            for (const NetGuildMemberInfo& member : guild.members) {
                if (member.user_seq == userNo) {
                    rows += seq + ":m:" + member.user_nickname + " ";
                    if (member.guild_member_grade == NGuildGrade::Master) {
                        rows += seq + ":M:" + guild.info.guild_master_nickname + " ";
                    }
                }
            }
            for (const NetGuildJoinReqRecvInfo& request : guild.requests) {
                if (request.user_seq == userNo) {
                    rows += seq + ":r:" + request.nick_name + " ";
                }
            }
        }
        return rows;
    }

    AccountStore m_Store;
    std::map<std::string, std::string> m_Sessions;
    std::map<std::string, std::uint64_t> m_Users;
};

TEST_F(GuildNickRegistrationTest, ARegistrationNamesEveryRowThatListsTheAccount) {
    struct Case {
        const char* what;
        std::function<void()> change;  // a change of the guilds before the registration
        bool saved;                    // the change saved, or still handed out for change
        const char* who;
        const char* nick;
        const char* rows;
    };
    const Case cases[] = {
        {"a master", {}, true, "ann", "Anna", "7:m:Anna 7:M:Anna "},
        {"a master asking another guild", {}, true, "bob", "Bobby", "7:r:Bobby 8:m:Bobby 8:M:Bobby "},
        {"an account asking two guilds", {}, true, "cid", "Cider", "7:r:Cider 8:r:Cider "},
        {"an account no guild lists", {}, true, "dan", "Dana", ""},
        {"joined since, saved", [&] { Join(8, "dan", NGuildGrade::Normal); }, true, "dan", "Danny",
         "8:m:Danny "},
        {"asked since, not saved yet", [&] { Ask(7, "dan"); }, false, "dan", "Dandy", "7:r:Dandy 8:m:Dandy "},
        {"its guild closed before the other",
         [&] { m_Store.Shared().guilds.guilds.erase(m_Store.Shared().guilds.guilds.begin()); }, true, "cid",
         "Cedar", "8:r:Cedar "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.change) {
            c.change();
            if (c.saved) {
                m_Store.Save();
            }
        }
        EXPECT_EQ(Register(c.who, c.nick), WebResultCode::OK);
        EXPECT_EQ(RowsOf(c.who), c.rows);
    }
}

}  // namespace
