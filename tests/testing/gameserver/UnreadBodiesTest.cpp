// Requests whose body does not read as their record (a member of the wrong type), sent past the screens by a
// signed-in master of a guild with rubies to spend. Each would read as its record's defaults: a report of
// nothing, an empty list, a choice of no talk, a guild's rights taken away, every lent hero taken back, the
// hero storage extended whichever was asked for, an open guild closed. Whatever the family did with those
// defaults, each is refused ERROR_WRONG_COMMAND and writes nothing.
#include "client/data/NConstantsCS.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/GameServer.h"
#include "tests/support/SampleServer.h"
#include "tests/support/StandinAnswers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using testing_gameserver::AccountFile;
using testing_gameserver::GameServer;
using C = WebResultCode;

class UnreadBodiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Server = testsupport::SampleServer();
        ASSERT_TRUE(m_Server);
        NetUserInfo wealth;
        wealth.gold = NConstantsCS::GuildCreateDefine::NEED_GOLD_GUILD_CREATE + 100'000;
        wealth.ruby = 10'000;
        m_Server->SetStartWealth(wealth);
        m_Session = testsupport::SessionOf(m_Server->Answer("UserLogin", R"({"social_id":"ann"})"));
        ASSERT_FALSE(m_Session.empty());
        const std::string created = Ask("GuildCreate", R"("guild_name":"Readers","guild_autoreg":1,)"
                                                       R"("guild_mark_layer1":4,"guild_mark_layer2":7)");
        WebPacket::GuildCreateRecords::Response guild;
        ASSERT_TRUE(eng::JsonCodec::Decode(created, guild)) << created;
        ASSERT_EQ(guild.ret_code, C::OK);
        m_Guild = "\"guild_seq\":" + std::to_string(guild.guild_seq);
        ASSERT_EQ(testsupport::CodeOf(Ask("GuildSubMasterPermissionEdit", R"("permission":{"gold":true})")),
                  C::OK);
    }
    std::string Ask(const std::string& packet, const std::string& members = "") {
        return m_Server->Answer(packet, "{\"session_key\":\"" + m_Session + "\"" +
                                            (members.empty() ? "" : "," + members) + "}");
    }
    // The account as saved, with the guild, its rights and lent heroes as the guild answers them.
    std::string State() {
        return AccountFile::EncodeAccount(*m_Server->FindAccount("ann")) + Ask("GuildInfo", m_Guild) +
               Ask("GuildSubMasterPermission") + Ask("GuildCardList");
    }

    std::unique_ptr<GameServer> m_Server;
    std::string m_Session;
    std::string m_Guild;  // the guild's number as a request member
};

TEST_F(UnreadBodiesTest, ABodyThatDoesNotReadIsRefusedAndWritesNothing) {
    struct Case {
        const char* packet;
        const char* members;
    };
    const Case cases[] = {
        {"AchievementUpdate", R"("type":"x","diff":1)"},
        {"PostRead", R"("readPostList":"x")"},
        {"QuestTalkSelect", R"("quest_index":"x","quest_talk_slot":1)"},
        {"TutorialSkip", R"("skip_tuto_list":"x")"},
        {"GuildSubMasterPermissionEdit", R"("permission":"x")"},
        {"GuildCardSend", R"("card_seq_list":"x")"},
        {"InvenExtend", R"("isiteminven":"x")"},
        {"GuildInfoEdit", R"("guild_notice":5,"guild_autoreg":1)"},
        {"GuildGoldSend", R"("to_user_seq":"x","gold":10)"},
        {"GuildSkillResearch", R"("skillSeq":1,"skillLevel":"x")"},
        {"ItemSell", R"("item_list":"x")"},
        {"ItemDevilEnhance", R"("base_item_seq":"x","material_item_seq":1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packet);
        const std::string before = State();
        EXPECT_EQ(testsupport::CodeOf(Ask(c.packet, c.members)), C::ERROR_WRONG_COMMAND);
        EXPECT_EQ(State(), before) << "a refusal writes nothing";
    }
}

}  // namespace
