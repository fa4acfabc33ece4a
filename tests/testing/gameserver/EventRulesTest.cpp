// The stand-in's event claims: a claim that names no event the server runs is refused and changes nothing.
#include "client/net/packets/events/WebPacketEventClear.h"
#include "client/net/wire/ResponsePacketHeader.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ModeHandlers;
using Request = WebPacket::EventClearRecords::Request;

class EventRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        m_Store.SetHeroes("player", {});
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
    }
    WebPacket::EventClearRecords::Response Claim(const std::string& body) {
        WebPacket::EventClearRecords::Response reply;
        const std::string json = ModeHandlers::Table().at("EventClear")(m_Store, *m_Account, body);
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply;
    }
    static std::string Body(NEventType type, int number, int step) {
        Request request;
        request.eventType = type;
        request.eventNum = number;
        request.clearStep = step;
        return eng::JsonCodec::Encode(request);
    }

    AccountStore m_Store;
    AccountStore::Account* m_Account = nullptr;
};

TEST_F(EventRulesTest, AClaimOfNoRunningKindNumberOrStepIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        std::string body;
    };
    const Case cases[] = {
        {"no kind", Body(NEventType::None, 1, 1)},
        {"the end marker", Body(NEventType::Max, 1, 1)},
        {"a kind below the first", R"({"eventType":1000,"eventNum":1,"clearStep":1})"},
        {"a negative number", Body(NEventType::LoginTimeReward, -1, 1)},
        {"a negative step", Body(NEventType::LoginTimeReward, 1, -2)},
        {"a body that does not read", R"({"eventType":"dice"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Claim(c.body).ret_code, WebResultCode::ERROR_EVENT_INFO);
        EXPECT_TRUE(m_Account->modes.eventSteps.empty());
    }
    const auto reply = Claim(Body(NEventType::LoginTimeReward, 3, 2));
    EXPECT_EQ(reply.ret_code, WebResultCode{});
    EXPECT_EQ(reply.netEventInfo.eventType, NEventType::LoginTimeReward);
    EXPECT_EQ(reply.netEventInfo.eventNum, 3u);
    const std::pair<std::int32_t, std::uint32_t> key{static_cast<std::int32_t>(NEventType::LoginTimeReward),
                                                     3u};
    ASSERT_EQ(m_Account->modes.eventSteps.count(key), 1u);
    EXPECT_EQ(m_Account->modes.eventSteps.at(key), 2);
}

}  // namespace
