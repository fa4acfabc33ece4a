// The guild's tax: as a request ends, each member whose gold rose in it gives the purse the guild's tax
// ratio's share of the rise, through the game server as both stand-ins answer. A refusal, the purse's own
// gold sent to a member and an account in no guild pay nothing.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/net/packets/guild/WebPacketGuildRewards.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/GuildHandlers.h"
#include "tests/support/SampleServer.h"
#include "tests/support/StandinAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::GameServer;
using testing_gameserver::GuildHandlers;
using testing_gameserver::GuildRecord;
using C = WebResultCode;

// The income one GuildSupportGold grants, which the expected purse is worked out from. A ratio of
// 20 gives kSupport * 20 / 100, written below as kSupport / 5.
constexpr std::uint32_t kSupport = NConstantsCS::GuildSetting::SupportGoldPerTime;

// Each test gets its own server with three accounts logged in: ann founds the guild, bob joins it
// and dan stays outside.
class GuildTaxTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Server = testsupport::SampleServer();
        ASSERT_TRUE(m_Server);
        NetUserInfo wealth;
        // Set before the logins, so that ann's account can meet the price of founding a guild,
        // with 100000 to spare.
        wealth.gold = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE + 100000;
        m_Server->SetStartWealth(wealth);
        for (const char* name : {"ann", "bob", "dan"}) {
            m_Sessions[name] = testsupport::SessionOf(
                m_Server->Answer("UserLogin", std::string(R"({"social_id":")") + name + "\"}"));
            ASSERT_FALSE(m_Sessions[name].empty()) << name;
        }
    }
    // Sends a packet as the named account. The members are raw JSON without the outer braces, put
    // after the session key: "\"guild_seq\":5" gives {"session_key":"...","guild_seq":5}. When
    // empty, the comma is left out too, so the body stays valid JSON.
    std::string Ask(const std::string& who, const std::string& packet, const std::string& members = "") {
        return m_Server->Answer(packet, "{\"session_key\":\"" + m_Sessions[who] + "\"" +
                                            (members.empty() ? "" : "," + members) + "}");
    }
    // Asks as ann, so it tells the guild's gold only once she has founded it. Being a request of
    // its own, it sees the purse as the request before it left it.
    std::uint64_t Purse() {
        WebPacket::GuildGoldInfoRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(Ask("ann", "GuildGoldInfo"), reply));
        return reply.guild_gold;
    }
    // Reads the account directly, with no request in between. The name must be one that SetUp
    // logged in, as the result is dereferenced at once.
    std::uint32_t Gold(const std::string& who) { return m_Server->FindAccount(who)->userInfo.gold; }

    std::unique_ptr<GameServer> m_Server;
    std::map<std::string, std::string> m_Sessions;
};

TEST_F(GuildTaxTest, AMembersGoldIncomePaysTheTaxRatiosShareIntoThePurse) {
    WebPacket::GuildCreateRecords::Response founded;
    ASSERT_TRUE(eng::JsonCodec::Decode(Ask("ann", "GuildCreate",
                                           R"("guild_name":"Taxers","guild_autoreg":1,)"
                                           R"("guild_mark_layer1":4,"guild_mark_layer2":7)"),
                                       founded));
    ASSERT_EQ(founded.ret_code, C::OK);
    ASSERT_EQ(Purse(), 0u) << "a guild founded in play starts with an empty purse";
    ASSERT_EQ(testsupport::CodeOf(
                  Ask("bob", "GuildJoinPublic", "\"guild_seq\":" + std::to_string(founded.guild_seq))),
              C::OK);
    struct Case {
        const char* what;
        const char* who;
        int ratio;  // set by the master before the request; -1 keeps it
        const char* packet;
        std::string members;
        C code;
        // The purse's running total, not what this case adds: the cases share one guild.
        std::uint64_t purseAfter;
    };
    // The order matters. Bob's income comes first, while the ratio is still the one the guild was
    // founded with. Ann's second request is refused because her first has just been granted, and
    // the ratio of 20 stays set for the cases after it.
    const Case cases[] = {
        {"no tax at a ratio of 0", "bob", -1, "GuildSupportGold", "", C::OK, 0},
        {"a fifth of the master's income", "ann", 20, "GuildSupportGold", "", C::OK, kSupport / 5},
        {"a refusal gains nothing", "ann", -1, "GuildSupportGold", "",
         C::ERROR_GUILD_SUPPORT_GOLD_SUPPORT_TIME, kSupport / 5},
        {"an account in no guild pays no guild", "dan", -1, "GuildSupportGold", "", C::ERROR_GUILD_SEQ,
         kSupport / 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ratio >= 0) {
            ASSERT_EQ(
                testsupport::CodeOf(Ask("ann", "GuildInfoEdit",
                                        R"("isGold":true,"guild_taxratio":)" + std::to_string(c.ratio))),
                C::OK);
        }
        // Taken after the ratio is edited, so that the difference covers the tested request alone.
        // The exact rise of kSupport shows that the purse's share is added on top and not taken
        // from the member.
        const std::uint32_t before = Gold(c.who);
        EXPECT_EQ(testsupport::CodeOf(Ask(c.who, c.packet, c.members)), c.code);
        EXPECT_EQ(Purse(), c.purseAfter);
        if (c.code == C::OK) {
            EXPECT_EQ(Gold(c.who), before + kSupport) << "the member keeps the whole income";
        }
    }
}

// The tax finds a gainer's guild through the store's index of members: the index follows every change of
// membership, made between requests or inside the request that raised the gold, and a guild closed before
// the others moves them in the list.
TEST(GuildTaxIndexTest, TheTaxFindsEachGainersGuildAsMembershipChanges) {
    AccountStore store;
    std::map<std::string, std::uint64_t> user;
    for (const char* name : {"ann", "bob", "cid"}) {
        // Setting the info under a new name makes the account, whose userNo is then kept, since
        // guild members are listed by that number.
        store.SetUserInfo(name, NetUserInfo{});
        user[name] = store.FindBySocialId(name)->userNo;
    }
    // Looks the guild up anew at each call, because closing a guild moves the records and a kept
    // pointer would go stale. Join and leave dereference the result, so the guild must still be
    // open.
    const auto guildOf = [&](std::uint64_t seq) -> GuildRecord* {
        return GuildHandlers::FindGuild(store.Shared().guilds, seq);
    };
    // Reads through the const access, apart from the writable one the changes use. A closed guild
    // reads as 0, which the last two cases expect of guild 7.
    const auto purse = [&](std::uint64_t seq) -> std::uint64_t {
        const auto& guilds = std::as_const(store).Shared().guilds.guilds;
        const auto found =
            std::ranges::find(guilds, seq, [](const GuildRecord& g) { return g.info.guild_seq; });
        return found == guilds.end() ? 0 : found->info.guild_gold;
    };
    const auto join = [&](std::uint64_t seq, const char* who) {
        guildOf(seq)->members.emplace_back().user_seq = user[who];
    };
    const auto leave = [&](std::uint64_t seq, const char* who) {
        std::erase_if(guildOf(seq)->members,
                      [&](const NetGuildMemberInfo& m) { return m.user_seq == user[who]; });
    };
    // The ratios differ so that a share paid into the wrong purse shows: of 1000 gold, guild 7
    // gets 100 and guild 8 gets 500.
    for (const auto& [seq, ratio] : {std::pair{7u, 10u}, std::pair{8u, 50u}}) {
        GuildRecord& guild = store.Shared().guilds.guilds.emplace_back();
        guild.info.guild_seq = seq;
        guild.info.guild_taxratio = static_cast<std::uint8_t>(ratio);
    }
    join(7, "ann");
    join(8, "bob");
    store.Save();
    struct Case {
        const char* what;
        std::function<void()> between;  // a change of membership saved before the request
        std::function<void()> within;   // one made in the request, before the gold is raised
        const char* gainer;
        std::uint64_t guild;  // the gainer's guild as the login tells it, 0 for none
        // Both purses are running totals, checked after every case, so a payment to the other
        // guild is caught as well.
        std::uint64_t purse7;
        std::uint64_t purse8;
    };
    // Each case builds on the membership and gold left by those before. When bob moves from 8 to
    // 7, his 1000 adds 100 to guild 7 (100 to 200) and leaves guild 8 at 1000. Erasing guild 7
    // then shifts guild 8 from second to first place, and cid's 1000 must still reach it (1000 to
    // 1500), while bob, left without a guild, pays nothing.
    const Case cases[] = {
        {"a member of the first guild", {}, {}, "ann", 7, 100, 0},
        {"a member of the second guild", {}, {}, "bob", 8, 100, 500},
        {"an account in no guild", {}, {}, "cid", 0, 100, 500},
        {"joined between requests", [&] { join(8, "cid"); }, {}, "cid", 8, 100, 1000},
        {"moved in the request that raised the gold",
         {},
         [&] { leave(8, "bob"), join(7, "bob"); },
         "bob",
         7,
         200,
         1000},
        {"left between requests", [&] { leave(7, "ann"); }, {}, "ann", 0, 200, 1000},
        {"its guild closed before the others",
         [&] { store.Shared().guilds.guilds.erase(store.Shared().guilds.guilds.begin()); },
         {},
         "cid",
         8,
         0,
         1500},
        {"the member of the closed guild", {}, {}, "bob", 0, 0, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.between) {
            c.between();
            store.Save();
        }
        // Opened before the inner change and the raise, so that both fall inside the request.
        store.BeginRequest();
        if (c.within) {
            c.within();
        }
        store.FindByUserNo(user[c.gainer])->userInfo.gold += 1000;
        // Called after the raise and before the request ends, since the tax is a share of what the
        // gold rose by within the request.
        GuildHandlers::LevyTax(store, "ItemSell");
        store.EndRequest("{}", "ItemSell");
        EXPECT_EQ(GuildHandlers::GuildOf(store, user[c.gainer]), c.guild);
        EXPECT_EQ(purse(7), c.purse7);
        EXPECT_EQ(purse(8), c.purse8);
    }
}

}  // namespace
