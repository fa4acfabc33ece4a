// The guards every packet of the stand-in shares: a command no family takes is refused with
// ERROR_WRONG_COMMAND and changes nothing; every packet the families list is answered by its family; the
// session's housekeeping messages are answered for a signed-in player only; a port that another stand-in
// holds is not shared; a saved position list is bounded by the kinds it holds.
#include "client/net/session/WebPacketEcho.h"
#include "client/net/session/WebPacketGetSaveData.h"
#include "client/net/session/WebPacketHeartBeat.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountFile.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/TradeMarket.h"
#include "tests/support/SampleServer.h"
#include "tests/support/StandinAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

using testing_gameserver::AccountFile;
using testing_gameserver::GameServer;

class PacketGuardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Server = testsupport::SampleServer();
        ASSERT_TRUE(m_Server);
        m_Session = SessionOf(m_Server->Answer("UserLogin", R"({"social_id":"guard"})"));
        ASSERT_FALSE(m_Session.empty());
    }
    static std::string SessionOf(const std::string& login) { return testsupport::SessionOf(login); }
    static WebResultCode CodeOf(const std::string& answer) { return testsupport::CodeOf(answer); }
    std::string Signed(const std::string& members = "") const {
        return "{\"session_key\":\"" + m_Session + "\"" + (members.empty() ? "" : "," + members) + "}";
    }
    std::string Saved() const { return AccountFile::EncodeAccount(*m_Server->FindAccount("guard")); }

    std::unique_ptr<GameServer> m_Server;
    std::string m_Session;
};

TEST_F(PacketGuardsTest, ACommandNoFamilyTakesIsRefusedAndChangesNothing) {
    struct Case {
        const char* packet;
        std::string body;
        bool trade;
    };
    const std::string before = Saved();
    for (const Case& c :
         {Case{"NoSuchRequest", Signed(), false}, Case{"NoSuchRequest", "{}", false},
          Case{"NoSuchRequest", "not json", false}, Case{"ItemEquip", Signed(R"("item_seq":1)"), true},
          Case{"TradeProductBuy2", Signed(), true}}) {
        SCOPED_TRACE(std::string(c.packet) + (c.trade ? " on the trade server" : ""));
        const std::string answer = m_Server->Answer(c.packet, c.body, c.trade);
        EXPECT_EQ(CodeOf(answer), WebResultCode::ERROR_WRONG_COMMAND);
        EXPECT_EQ(answer.find("echo"), std::string::npos) << answer;
        EXPECT_EQ(Saved(), before);
    }
}

TEST_F(PacketGuardsTest, EveryListedPacketIsAnsweredByItsFamily) {
    const std::vector<std::string> names = GameServer::PacketNames();
    ASSERT_TRUE(std::is_sorted(names.begin(), names.end()));
    ASSERT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const char* family : {"UserLogin", "ItemEquip", "AdventureStart", "GuildCreate", "GuildWarInfo",
                               "TradeProductBuy", "zCheat", "HeartBeat", "ShopRequestPurchaseCheck"}) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), family)) << family;
    }
    for (const std::string& packet : names) {
        const bool trade = testing_gameserver::TradeMarket::IsTradePacket(packet);
        // Signed out: the family's own refusal (or the login's answer), never the unknown command's.
        EXPECT_NE(CodeOf(m_Server->Answer(packet, "{}", trade)), WebResultCode::ERROR_WRONG_COMMAND)
            << packet;
    }
}

TEST_F(PacketGuardsTest, TheHousekeepingMessagesAnswerASignedInPlayer) {
    WebPacket::HeartBeatRecords::Response beat;
    ASSERT_TRUE(eng::JsonCodec::Decode(m_Server->Answer("HeartBeat", Signed()), beat));
    EXPECT_EQ(beat.ret_code, WebResultCode::OK);
    EXPECT_GT(beat.server_time.Ticks(), 0);
    WebPacket::EchoRecords::Response echo;
    ASSERT_TRUE(eng::JsonCodec::Decode(m_Server->Answer("Echo", Signed(R"("req":41)")), echo));
    EXPECT_EQ(echo.res, 41u);
    const std::string before = Saved();
    EXPECT_EQ(CodeOf(m_Server->Answer("Pause", Signed())), WebResultCode::OK);
    EXPECT_EQ(Saved(), before);
    for (const char* packet : {"HeartBeat", "Echo", "Pause", "Logout"}) {
        EXPECT_EQ(CodeOf(m_Server->Answer(packet, R"({"session_key":"9:forged"})")),
                  WebResultCode::ERROR_SESSION_KEY_FAIL)
            << packet;
    }
}

// The logout ends the session: every later request with its key, of any family and on the trade server too,
// is told the session expired and changes nothing; a new login opens a new session.
TEST_F(PacketGuardsTest, ALogoutEndsTheSession) {
    EXPECT_EQ(CodeOf(m_Server->Answer("Logout", Signed())), WebResultCode::OK);
    const std::string before = Saved();
    struct Case {
        const char* packet;
        std::string body;
        bool trade;
    };
    for (const Case& c : {Case{"HeartBeat", Signed(), false}, Case{"Logout", Signed(), false},
                          Case{"AdventureStart", Signed(R"("stage_index":101001)"), false},
                          Case{"ItemEquip", Signed(R"("item_seq":1)"), false},
                          Case{"GuildInfo", Signed(), false}, Case{"TradeProductList", Signed(), true}}) {
        SCOPED_TRACE(c.packet);
        EXPECT_EQ(CodeOf(m_Server->Answer(c.packet, c.body, c.trade)),
                  WebResultCode::ERROR_SESSION_KEY_EXPIRE);
        EXPECT_EQ(Saved(), before);
    }
    m_Session = SessionOf(m_Server->Answer("UserLogin", R"({"social_id":"guard"})"));
    EXPECT_EQ(CodeOf(m_Server->Answer("HeartBeat", Signed())), WebResultCode::OK);
}

TEST_F(PacketGuardsTest, APortAnotherStandInHoldsIsNotShared) {
    const std::optional<NSecurityData> security =
        NSecurityData::LoadFile("samples/Security/NSecurityData.json");
    ASSERT_TRUE(m_Server->Start());
    const std::string base = m_Server->BaseUrl();
    const int port = std::stoi(base.substr(base.rfind(':') + 1));
    GameServer second(*security);
    EXPECT_FALSE(second.Start(port));
}

// The play positions a player saves hold each kind the client saves once at most; any other list (a kind
// twice, a kind past the last, a position past a byte, a list of ten thousand) is refused as a bad packet
// and the saved list stays as it was.
TEST_F(PacketGuardsTest, ASavedPositionListHoldsEachKindOnce) {
    const auto saved = [this] {
        WebPacket::GetSaveDataRecords::Response reply;
        EXPECT_TRUE(eng::JsonCodec::Decode(m_Server->Answer("GetSaveData", Signed()), reply));
        return reply.saveDataList;
    };
    const std::string every = R"([{"type":1,"data":4},{"type":2,"data":7},{"type":3,"data":9},)"
                              R"({"type":4,"data":255},{"type":0,"data":1}])";
    ASSERT_EQ(CodeOf(m_Server->Answer("SetSaveData", Signed("\"saveDataList\":" + every))),
              WebResultCode::OK);
    const std::vector<NetSaveData> kept = saved();
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept[0].type, NSaveData::LastPlayWorld);
    EXPECT_EQ(kept[0].data, 4u);
    EXPECT_EQ(kept[3].data, 255u);

    std::string tenThousand = "[";
    for (int n = 0; n < 10'000; ++n) {
        tenThousand += std::string(n == 0 ? "" : ",") + R"({"type":1,"data":1})";
    }
    tenThousand += "]";
    const std::string before = Saved();
    for (const std::string& list :
         {std::string(R"([{"type":1,"data":4},{"type":1,"data":5}])"),
          std::string(R"([{"type":5,"data":1}])"), std::string(R"([{"type":-1,"data":1}])"),
          std::string(R"([{"type":1,"data":256}])"), std::string(R"([{"type":1,"data":"x"}])"),
          std::string(R"({"type":1})"), tenThousand}) {
        SCOPED_TRACE(list.substr(0, 60));
        EXPECT_EQ(CodeOf(m_Server->Answer("SetSaveData", Signed("\"saveDataList\":" + list))),
                  WebResultCode::PacketError);
        EXPECT_EQ(Saved(), before);
    }
    EXPECT_EQ(saved().size(), 5u);
}

}  // namespace
