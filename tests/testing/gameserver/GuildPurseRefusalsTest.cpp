// The guild purse's requests sent past the screens with hostile bodies: a tax ratio that does not read or
// lies outside the tax dialog's range, a member who is not the master, an account in no guild, a send to
// no member, to oneself, to a member row whose account the store no longer holds, of an amount outside the
// dialog's or above the purse, or more than the receiver's gold store holds. Each is refused with its
// result code and writes nothing, guild or account; a send within the rules moves the gold from the purse
// to the member.
#include "client/data/NConstantsCS.h"
#include "client/guild/economy/NPanelGuildGoldSendDlg.h"
#include "client/wire/PlatformCode.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GuildHandlers.h"
#include "tests/support/StandinAnswers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace {

using testing_gameserver::AccountFile;
using testing_gameserver::AccountStore;
using testing_gameserver::GuildHandlers;
using testing_gameserver::GuildRecord;
using C = WebResultCode;

constexpr std::uint64_t kGuild = 7;
constexpr std::uint64_t kPurse = 60'000;
constexpr std::uint8_t kRatio = 20;
// A member row of the guild whose account the store does not hold.
constexpr std::uint64_t kGhost = 999'999;

class GuildPurseRefusalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"ann", "bob", "dan"}) {
            const auto login =
                m_Store.Answer("UserLogin", R"({"social_id":")" + std::string(name) + "\"}", "host");
            ASSERT_TRUE(login) << name;
            m_Sessions[name] = nlohmann::json::parse(*login).value("session_key", std::string());
            m_Users[name] = m_Store.FindBySocialId(name)->userNo;
        }
        GuildRecord& guild = m_Store.Shared().guilds.guilds.emplace_back();
        guild.info.guild_seq = kGuild;
        guild.info.guild_gold = kPurse;
        guild.info.guild_taxratio = kRatio;
        for (const auto& [user, grade] :
             {std::pair{m_Users["ann"], NGuildGrade::Master}, std::pair{m_Users["bob"], NGuildGrade::Normal},
              std::pair{kGhost, NGuildGrade::Normal}}) {
            NetGuildMemberInfo& member = guild.members.emplace_back();
            member.user_seq = user;
            member.guild_member_grade = grade;
        }
        // The guild world's own accounts are made by the first guild request.
        Ask("ann", "GuildGoldInfo");
        m_Store.Save();
    }
    std::string Ask(const std::string& who, const std::string& packet, const std::string& members = "") {
        return GuildHandlers::Answer(m_Store, packet,
                                     "{\"session_key\":\"" + m_Sessions[who] + "\"" +
                                         (members.empty() ? "" : "," + members) + "}")
            .value_or(std::string());
    }
    std::string Saved() const { return AccountFile::Encode(m_Store.AccountsForTest(), m_Store.Shared()); }
    const GuildRecord& Guild() const { return m_Store.Shared().guilds.guilds.front(); }

    AccountStore m_Store;
    std::map<std::string, std::string> m_Sessions;
    std::map<std::string, std::uint64_t> m_Users;
};

TEST_F(GuildPurseRefusalsTest, AHostileTaxOrSendIsRefusedAndWritesNothing) {
    const std::string to = "\"to_user_seq\":";
    const std::string bob = to + std::to_string(m_Users["bob"]);
    struct Case {
        const char* what;
        const char* who;
        const char* packet;
        std::string members;
        C code;
    };
    const Case cases[] = {
        {"a ratio below 0", "ann", "GuildInfoEdit", R"("isGold":true,"guild_taxratio":-1)",
         C::ERROR_WRONG_COMMAND},
        {"a ratio past 32 bits", "ann", "GuildInfoEdit", R"("isGold":true,"guild_taxratio":4294967306)",
         C::ERROR_WRONG_COMMAND},
        {"a ratio as text", "ann", "GuildInfoEdit", R"("isGold":true,"guild_taxratio":"x")",
         C::ERROR_WRONG_COMMAND},
        {"a ratio past the dialog's", "ann", "GuildInfoEdit", R"("isGold":true,"guild_taxratio":51)",
         C::ERROR_GUILD_TAX_CHANGE_TAX_RATIO},
        {"a ratio set by a plain member", "bob", "GuildInfoEdit", R"("isGold":true,"guild_taxratio":30)",
         C::ERROR_GUILD_PERMISSION},
        {"a ratio set from no guild", "dan", "GuildInfoEdit", R"("isGold":true,"guild_taxratio":30)",
         C::ERROR_GUILD_INFO_EDIT_GUILD_SEQ},
        {"a send to no member", "ann", "GuildGoldSend", R"("to_user_seq":424242,"gold":1000)",
         C::ERROR_GUILD_TARGET_NOT_MEMBER},
        {"a send to a member row without its account", "ann", "GuildGoldSend",
         to + std::to_string(kGhost) + R"(,"gold":1000)", C::ERROR_GUILD_TARGET_NOT_MEMBER},
        {"a send to oneself", "ann", "GuildGoldSend", to + std::to_string(m_Users["ann"]) + R"(,"gold":1000)",
         C::ERROR_GUILD_PERMISSION},
        {"a send below the dialog's least", "ann", "GuildGoldSend", bob + R"(,"gold":999)",
         C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD},
        {"a send above the dialog's most", "ann", "GuildGoldSend", bob + R"(,"gold":50001)",
         C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD},
        {"a negative send", "ann", "GuildGoldSend", bob + R"(,"gold":-1000)",
         C::ERROR_GUILD_TARGET_NOT_MEMBER},
        {"a send by a plain member", "bob", "GuildGoldSend",
         to + std::to_string(m_Users["ann"]) + R"(,"gold":1000)", C::ERROR_GUILD_PERMISSION},
        {"a send from no guild", "dan", "GuildGoldSend", bob + R"(,"gold":1000)", C::ERROR_GUILD_SEQ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Saved();
        EXPECT_EQ(testsupport::CodeOf(Ask(c.who, c.packet, c.members)), c.code);
        m_Store.Save();
        EXPECT_EQ(Saved(), before) << "a refusal writes nothing";
    }
    EXPECT_EQ(Guild().info.guild_taxratio, kRatio);
    EXPECT_EQ(Guild().info.guild_gold, kPurse);
}

TEST_F(GuildPurseRefusalsTest, ASendWithinTheRulesMovesThePursesGoldToTheMember) {
    const std::uint32_t gold = m_Store.AccountAt(m_Users["bob"])->userInfo.gold;
    const std::string send = "\"to_user_seq\":" + std::to_string(m_Users["bob"]) + ",\"gold\":50000";
    EXPECT_EQ(testsupport::CodeOf(Ask("ann", "GuildGoldSend", send)), C::OK);
    EXPECT_EQ(Guild().info.guild_gold, kPurse - 50'000);
    EXPECT_EQ(m_Store.AccountAt(m_Users["bob"])->userInfo.gold, gold + 50'000);
    const std::string before = Saved();
    EXPECT_EQ(testsupport::CodeOf(Ask("ann", "GuildGoldSend", send)),
              C::ERROR_GUILD_GOLD_SEND_NOT_ENOUGHT_GOLD)
        << "no more than the purse holds";
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(testsupport::CodeOf(Ask("ann", "GuildInfoEdit", R"("isGold":true,"guild_taxratio":35)")),
              C::OK);
    EXPECT_EQ(Guild().info.guild_taxratio, 35);
}

// The purse pays a send whole or not at all: a receiver whose gold store cannot take the whole amount (at
// its cap, a little short of room, past the cap at the 32-bit most) is refused with the storage code and
// nothing moves; a send that just fits fills the store to its cap.
TEST_F(GuildPurseRefusalsTest, ASendTheReceiversGoldStoreCannotHoldWholeMovesNothing) {
    constexpr std::uint32_t kCap = NConstantsCS::WealthDefine::GOLD_CNT_MAX;
    struct Case {
        const char* what;
        std::uint32_t held;
        C code;
        std::uint32_t heldAfter;
        std::uint64_t purseAfter;
    };
    const Case cases[] = {
        {"a receiver at the cap", kCap, C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY, kCap, kPurse},
        {"room for all but one gold", kCap - 1'999, C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY, kCap - 1'999,
         kPurse},
        {"a receiver past the cap at the 32-bit most", UINT32_MAX, C::ERROR_NOT_ENOUGH_WEALTH_INVENTORY,
         UINT32_MAX, kPurse},
        {"room for the whole amount", kCap - 2'000, C::OK, kCap, kPurse - 2'000},
    };
    const std::string send = "\"to_user_seq\":" + std::to_string(m_Users["bob"]) + ",\"gold\":2000";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_Store.FindByUserNo(m_Users["bob"])->userInfo.gold = c.held;
        m_Store.Save();
        const std::string before = Saved();
        EXPECT_EQ(testsupport::CodeOf(Ask("ann", "GuildGoldSend", send)), c.code);
        EXPECT_EQ(m_Store.AccountAt(m_Users["bob"])->userInfo.gold, c.heldAfter);
        EXPECT_EQ(Guild().info.guild_gold, c.purseAfter);
        if (c.code != C::OK) {
            m_Store.Save();
            EXPECT_EQ(Saved(), before) << "a refusal writes nothing";
        }
    }
}

}  // namespace
