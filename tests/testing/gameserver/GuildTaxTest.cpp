// The guild's tax: as a request ends, each member whose gold rose in it gives the purse the guild's tax
// ratio's share of the rise, through the game server as both stand-ins answer. A refusal, the purse's own
// gold sent to a member and an account in no guild pay nothing.
#include "client/data/NConstantsCS.h"
#include "client/data/NSecurityData.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/net/packets/guild/WebPacketGuildRewards.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/GameServer.h"
#include "tests/support/StandinAnswers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

using testing_gameserver::GameServer;
using C = WebResultCode;

constexpr std::uint32_t kSupport = NConstantsCS::GuildSetting::SupportGoldPerTime;

class GuildTaxTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<NSecurityData> security =
            NSecurityData::LoadFile("samples/Security/NSecurityData.json");
        ASSERT_TRUE(security);
        m_Server = std::make_unique<GameServer>(*security);
        NetUserInfo wealth;
        wealth.gold = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE + 100000;
        m_Server->SetStartWealth(wealth);
        for (const char* name : {"ann", "bob", "dan"}) {
            m_Sessions[name] = testsupport::SessionOf(
                m_Server->Answer("UserLogin", std::string(R"({"social_id":")") + name + "\"}"));
            ASSERT_FALSE(m_Sessions[name].empty()) << name;
        }
    }
    std::string Ask(const std::string& who, const std::string& packet, const std::string& members = "") {
        return m_Server->Answer(packet, "{\"session_key\":\"" + m_Sessions[who] + "\"" +
                                            (members.empty() ? "" : "," + members) + "}");
    }
    std::uint64_t Purse() {
        WebPacket::GuildGoldInfoRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(Ask("ann", "GuildGoldInfo"), reply));
        return reply.guild_gold;
    }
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
        std::uint64_t purseAfter;
    };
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
        const std::uint32_t before = Gold(c.who);
        EXPECT_EQ(testsupport::CodeOf(Ask(c.who, c.packet, c.members)), c.code);
        EXPECT_EQ(Purse(), c.purseAfter);
        if (c.code == C::OK) {
            EXPECT_EQ(Gold(c.who), before + kSupport) << "the member keeps the whole income";
        }
    }
}

}  // namespace
