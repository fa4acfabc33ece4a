// The stand-in's developer console: a developer account's command changes its stored wealth and is answered
// with what was applied; a loss past the balance is refused with the wealth's code, nothing changed; any
// other account is refused and keeps its state.
#include "client/wire/PlatformCode.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/CheatHandlers.h"
#include "testing/gameserver/GuildState.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::CheatHandlers;

// Sends console commands as JSON requests and then looks into the account store to see what they
// did. A test logs in to get a session key, and that key both carries the commands and finds the
// stored account to set up or check. The platform given at login decides whether the commands are
// obeyed. One store serves a whole test, so the commands build on each other and the order of the
// rows in the case tables matters.
class CheatHandlersTest : public ::testing::Test {
protected:
    // The name is pasted into the JSON without escaping, so it must hold no quotes or backslashes.
    // Logging in a new name is enough to have an account in the store.
    std::string LogIn(const std::string& user, PlatformCode platform) {
        const auto login =
            m_Store.Answer("UserLogin",
                           R"({"social_id":")" + user + R"(","platformAuth":{"platform_type":)" +
                               std::to_string(static_cast<int>(platform)) + "}}",
                           "host");
        // An ASSERT cannot be used in a function that returns a value, so a failed login is
        // recorded here and the next line still has to cope with it by returning an empty key.
        EXPECT_TRUE(login);
        return login ? nlohmann::json::parse(*login).value("session_key", std::string()) : std::string();
    }
    // The command is pasted in unescaped as well. An unanswered request comes back as a null json,
    // and calling value() on that throws, which fails the test.
    nlohmann::json Ask(const std::string& session, const std::string& cheat) {
        const auto answer = CheatHandlers::Answer(
            m_Store, "zCheat", R"({"session_key":")" + session + R"(","CheatString":")" + cheat + "\"}");
        return answer ? nlohmann::json::parse(*answer) : nlohmann::json();
    }
    // The result is dereferenced unchecked, so pass a key that LogIn returned. The reference
    // points into the store, so a test can change the account through it and see what later
    // commands do.
    AccountStore::Account& Account(const std::string& session) {
        return *m_Store.FindByRequest(R"({"session_key":")" + session + "\"}");
    }

    AccountStore m_Store;
};

TEST_F(CheatHandlersTest, ADeveloperCommandAppliesWhatTheAccountCanHold) {
    const std::string session = LogIn("dev", PlatformCode::Dev);
    ASSERT_EQ(Account(session).platform, static_cast<std::int32_t>(PlatformCode::Dev));
    Account(session).userInfo.gold = 800;
    // The gold is the balance expected after the command, on refused rows as well. The code
    // defaults to OK so that just the refusals need to spell it out.
    struct Case {
        const char* cheat;
        const char* result;
        std::uint32_t gold;
        WebResultCode code = WebResultCode::OK;
    };
    // The number is added to the balance, not set: 800 - 800 = 0, then 0 + 1000 = 1000. The last
    // row would pass the 32-bit limit, so the balance stops at 4294967295 and the reply gives the
    // part that fitted, 4294967295 - 1000 = 4294966295.
    for (const Case& c :
         {Case{"setgold,-800", "setgold,-800", 0},
          Case{"setgold,-5", "", 0, WebResultCode::ERROR_NOT_ENOUGH_GOLD},
          Case{"setgold,1000", "setgold,1000", 1000},
          Case{"setgold,-999999", "", 1000, WebResultCode::ERROR_NOT_ENOUGH_GOLD},
          Case{"setcash,-1", "", 1000, WebResultCode::ERROR_NOT_ENOUGH_RUBY}, Case{"csrr", "csrr", 1000},
          Case{"setgold,4294967295", "setgold,4294966295", 4294967295u}}) {
        SCOPED_TRACE(c.cheat);
        const nlohmann::json answer = Ask(session, c.cheat);
        EXPECT_EQ(answer.value("ret_code", 0), static_cast<int>(c.code)) << answer.dump();
        // The default is an empty string, so a refusal without a result matches the empty result
        // in its row.
        EXPECT_EQ(answer.value("result", std::string()), c.result);
        EXPECT_EQ(Account(session).userInfo.gold, c.gold);
    }
}

TEST_F(CheatHandlersTest, ItemsAndHeroExperienceLandOnTheStoredAccount) {
    const std::string session = LogIn("dev", PlatformCode::Dev);
    AccountStore::Account& account = Account(session);
    // Counted first because the account may hold items from the login already.
    const std::size_t itemsBefore = account.modes.items.size();
    const nlohmann::json item = Ask(session, "additem,5001,3,120");
    ASSERT_EQ(item.value("ret_code", 0), 0) << item.dump();
    // Must hold before back() is read, otherwise the checks below would look at some other item.
    ASSERT_EQ(account.modes.items.size(), itemsBefore + 1);
    const NetItemInfo& filed = account.modes.items.back();
    // The reply repeats the command and appends the sequence number the new item was filed under.
    EXPECT_EQ(item.value("result", std::string()), "additem,5001,3,120," + std::to_string(filed.item_seq));
    EXPECT_GT(filed.item_seq, 0u);
    EXPECT_EQ(filed.item_count, 3u);

    // Added straight to the store's account. The reference stays good because no hero is added
    // after it.
    NetCardInfo& hero = account.heroes.emplace_back();
    hero.card_seq = 77;
    hero.card_exp = 100;
    // A loss past the hero's experience is cut short, where one past the gold balance is refused:
    // 100 - 500 stops at 0, and the reply gives the -100 that was applied.
    EXPECT_EQ(Ask(session, "heroexp,77,-500").value("result", std::string()), "heroexp,77,-100");
    EXPECT_EQ(hero.card_exp, 0u);
    // The account has no hero 78, so the command is refused as a wrong one.
    EXPECT_EQ(Ask(session, "heroexp,78,5").value("ret_code", 0),
              static_cast<int>(WebResultCode::ERROR_WRONG_COMMAND));
}

TEST_F(CheatHandlersTest, ProgressTutorialsAttendanceAndTheGuildsResearchFollowTheirWords) {
    const std::string session = LogIn("dev", PlatformCode::Dev);
    AccountStore::Account& account = Account(session);
    // A depth well past stage 5, so that a clear of an earlier stage could be seen to pull it
    // back.
    account.modes.adventureDepth = 33;
    account.modes.adventureStars[33] = 3;
    EXPECT_EQ(Ask(session, "gostageclear,5").value("result", std::string()), "gostageclear,5");
    EXPECT_EQ(account.modes.adventureDepth, 33u) << "a clear never takes progress back";
    EXPECT_EQ(Ask(session, "openallmap,261").value("result", std::string()), "openallmap,261");
    EXPECT_EQ(account.modes.adventureDepth, 261u);
    // Stage 0 cannot be cleared, though resetmap accepts 0 and means the very start by it.
    EXPECT_EQ(Ask(session, "gostageclear,0").value("ret_code", 0),
              static_cast<int>(WebResultCode::ERROR_WRONG_COMMAND));
    EXPECT_EQ(Ask(session, "resetmap,0").value("result", std::string()), "resetmap,0");
    EXPECT_EQ(account.modes.adventureDepth, 0u);
    // The reset drops the stars along with the depth; the entry for stage 33 was put in above to
    // show it.
    EXPECT_TRUE(account.modes.adventureStars.empty());

    // Empty entries will do, since the check is that the list is emptied.
    account.modes.tutorials.resize(3);
    EXPECT_EQ(Ask(session, "inittuto").value("result", std::string()), "inittuto");
    EXPECT_TRUE(account.modes.tutorials.empty());

    testing_gameserver::AttendanceRules rules;
    // Drops any boards the login may have opened, so indexes 0 and 1 below are the two made here.
    account.social.attendances.clear();
    for (const auto& [id, type, day] : {std::tuple{1u, "Default", 28}, std::tuple{2u, "DailyRuby", 5}}) {
        // The row supplies the type, which the account's board is not given here. It has no steps,
        // as the day count alone is tested.
        testing_gameserver::AttendanceRules::Row row;
        row.id = id;
        row.type = type;
        rules.Add(row);
        NetAttendenceInfo& board = account.social.attendances.emplace_back();
        board.AttendenceIndex = id;
        board.Day = static_cast<std::uint8_t>(day);
        board.TodayRewarded = true;
    }
    m_Store.SetAttendanceRules(rules);
    // Board 1 goes from 28 to 1 and its mark is cleared. The second nextday then takes it to 2, an
    // ordinary step.
    EXPECT_EQ(Ask(session, "nextday").value("result", std::string()), "nextday");
    EXPECT_EQ(account.social.attendances[0].Day, 1) << "day 28 starts the cycle again";
    EXPECT_FALSE(account.social.attendances[0].TodayRewarded);
    EXPECT_EQ(account.social.attendances[1].Day, 5) << "only the default board moves";
    Ask(session, "nextday");
    EXPECT_EQ(account.social.attendances[0].Day, 2);

    // The guild words need the player's guild.
    for (const char* cheat : {"setguildgold,5000", "guildtax,10,0"}) {
        // Has to run before the guild is added further down, as the refusal depends on the player
        // being in none.
        EXPECT_EQ(Ask(session, cheat).value("ret_code", 0), static_cast<int>(WebResultCode::ERROR_GUILD_SEQ))
            << cheat;
    }
    testing_gameserver::GuildRecord guild;
    guild.info.guild_seq = 9;
    // Membership goes by the user number: this entry is what ties the player to the guild.
    guild.members.emplace_back().user_seq = account.userNo;
    // An hour ahead, so the research is plainly unfinished and ending it has to pull the date
    // back.
    const eng::DateTime later = m_Store.ServerNow().AddHours(1);
    NetGuildLabInfo& lab = guild.labs.emplace_back();
    lab.labType = NGuildLaboratory::Training;
    lab.labState = NGuildLabState::Research;
    lab.labResearchDate = later;
    NetGuildSkillInfo& skill = guild.skills.emplace_back();
    skill.skillSeq = 3;
    skill.skillState = NGuildSkillState::Research;
    skill.skillResearchDate = later;
    // The store gets a copy. The commands change that copy, so the checks read it through stored
    // and not through the local guild.
    m_Store.Shared().guilds.guilds.push_back(guild);
    const testing_gameserver::GuildRecord& stored = m_Store.Shared().guilds.guilds.back();
    struct Case {
        const char* cheat;
        WebResultCode code;
        const char* result;
    };
    // Guild gold is set, not added: -5 after 5000 gives 0 and not 4995, a negative amount being
    // raised to 0. The guild has one laboratory and one skill under research, reached by glc,1 and
    // gsc,3; the other numbers are refused.
    for (const Case& c :
         {Case{"setguildgold,5000", WebResultCode::OK, "setguildgold,5000"},
          Case{"setguildgold,-5", WebResultCode::OK, "setguildgold,0"},
          Case{"glc,4", WebResultCode::ERROR_WRONG_COMMAND, ""}, Case{"glc,1", WebResultCode::OK, "glc,1"},
          Case{"gsc,2", WebResultCode::ERROR_WRONG_COMMAND, ""}, Case{"gsc,3", WebResultCode::OK, "gsc,3"}}) {
        SCOPED_TRACE(c.cheat);
        const nlohmann::json answer = Ask(session, c.cheat);
        EXPECT_EQ(answer.value("ret_code", 0), static_cast<int>(c.code)) << answer.dump();
        EXPECT_EQ(answer.value("result", std::string()), c.result);
    }
    EXPECT_EQ(stored.info.guild_gold, 0u);
    // At most now rather than equal to it, because the server's clock may have moved on since the
    // command.
    EXPECT_LE(stored.labs.front().labResearchDate, m_Store.ServerNow())
        << "the laboratory's research ends now";
    EXPECT_LE(stored.skills.front().skillResearchDate, m_Store.ServerNow());
}

TEST_F(CheatHandlersTest, TheTaxRatioNeedsTheGoldAuthorityAndStaysWithinTheTaxRange) {
    const std::string session = LogIn("dev", PlatformCode::Dev);
    // Built in place, so guild and member refer to the stored records and the loop can change them
    // between commands. Adding another guild or member could leave these references dangling.
    testing_gameserver::GuildRecord& guild = m_Store.Shared().guilds.guilds.emplace_back();
    guild.info.guild_seq = 9;
    guild.info.guild_taxratio = 10;
    NetGuildMemberInfo& member = guild.members.emplace_back();
    member.user_seq = Account(session).userNo;
    // The ratio is the one expected after the command. It carries over from row to row, so a
    // refused row repeats the value before it.
    struct Case {
        const char* cheat;
        NGuildGrade grade;
        bool goldPermission;
        WebResultCode code;
        const char* result;
        int ratio;
    };
    using C = WebResultCode;
    // A normal member is refused even with the gold permission, a submaster needs it, and a master
    // does not. The range is 0 to 50 with both ends allowed. 4294967306 is 2^32 + 10: cut to 32
    // bits it would pass as 10, so its refusal shows the whole number is checked. The last word of
    // guildtax is not repeated in the reply.
    for (const Case& c :
         {Case{"guildtax,20,0", NGuildGrade::Normal, true, C::ERROR_GUILD_PERMISSION, "", 10},
          Case{"guildtax,20,0", NGuildGrade::SubMaster, false, C::ERROR_GUILD_PERMISSION, "", 10},
          Case{"guildtax,20,7", NGuildGrade::SubMaster, true, C::OK, "guildtax,20", 20},
          Case{"guildtax,51,0", NGuildGrade::Master, false, C::ERROR_GUILD_TAX_CHANGE_TAX_RATIO, "", 20},
          Case{"guildtax,-1,0", NGuildGrade::Master, false, C::ERROR_GUILD_TAX_CHANGE_TAX_RATIO, "", 20},
          Case{"guildtax,4294967306,0", NGuildGrade::Master, false, C::ERROR_GUILD_TAX_CHANGE_TAX_RATIO, "",
               20},
          Case{"guildtax,50,0", NGuildGrade::Master, false, C::OK, "guildtax,50", 50},
          Case{"guildtax,0,0", NGuildGrade::Master, false, C::OK, "guildtax,0", 0},
          Case{"guildmembercontrib,3,4", NGuildGrade::Master, false, C::OK, "guildmembercontrib,3,4", 0}}) {
        SCOPED_TRACE(c.cheat);
        // Set before the command is sent, since the rights are judged from the stored guild at
        // that moment.
        member.guild_member_grade = c.grade;
        guild.permission.gold = c.goldPermission;
        const nlohmann::json answer = Ask(session, c.cheat);
        EXPECT_EQ(answer.value("ret_code", 0), static_cast<int>(c.code)) << answer.dump();
        EXPECT_EQ(answer.value("result", std::string()), c.result);
        EXPECT_EQ(guild.info.guild_taxratio, c.ratio);
    }
}

TEST_F(CheatHandlersTest, AnyOtherAccountIsRefusedAndKeepsItsState) {
    const std::string session = LogIn("player", PlatformCode::Guest);
    Account(session).userInfo.gold = 800;
    // The same command and balance that a developer account gets through, so the platform is what
    // makes the difference.
    const nlohmann::json answer = Ask(session, "setgold,-800");
    EXPECT_EQ(answer.value("ret_code", 0), static_cast<int>(WebResultCode::ERROR_CHEAT_NO_PERMISSION));
    // A missing key, not an empty string, which the value() default used in the other tests would
    // not tell apart.
    EXPECT_FALSE(answer.contains("result"));
    EXPECT_EQ(Account(session).userInfo.gold, 800u);
    // An unknown session has a code of its own, so it is not taken for an account without the
    // permission.
    EXPECT_EQ(Ask("no-session", "setgold,1").value("ret_code", 0),
              static_cast<int>(WebResultCode::ERROR_SESSION_KEY_FAIL));
}

}  // namespace
