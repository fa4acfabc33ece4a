// The stand-in's coin pusher: a day's coins, syncs taken only within the coins held and the caps, and a spin
// that costs a star; a refusal carries its code and changes nothing.
#include "client/net/packets/events/WebPacketEventCoindozer.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/EventRules.h"
#include "testing/gameserver/ModeHandlers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::EventRules;
using testing_gameserver::ModeHandlers;
using C = WebResultCode;
using Sync = WebPacket::EventCoindozerRecords;
using Spin = WebPacket::EventCoindozerRouletteRecords;

class CoindozerRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        m_Store.SetHeroes("player", {});
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        EventRules rules;
        EventRules::Row row;
        row.info.eventType = NEventType::CoinDozer;
        row.info.eventNum = 3;
        row.info.endHour = 24;
        row.info.Data1 = 20;  // coins a day
        row.info.Data25 = 1;  // the slot answers Wall only
        rules.Add(row);
        m_Store.SetEventRules(std::make_shared<const EventRules>(std::move(rules)));
    }
    Sync::Response Post(const Sync::Request& request) {
        Sync::Response reply;
        const std::string json =
            ModeHandlers::Table().at("EventCoindozer")(m_Store, *m_Account, eng::JsonCodec::Encode(request));
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply;
    }
    Spin::Response Roll() {
        Spin::Response reply;
        const std::string json =
            ModeHandlers::Table().at("EventCoindozerRoulette")(m_Store, *m_Account, "{}");
        EXPECT_TRUE(eng::JsonCodec::Decode(json, reply)) << json;
        return reply;
    }
    std::vector<std::int32_t> Progress() {
        return m_Account->modes.eventProgress[{static_cast<std::int32_t>(NEventType::CoinDozer), 3u}]
            .userData;
    }

    AccountStore m_Store;
    AccountStore::Account* m_Account = nullptr;
};

TEST_F(CoindozerRulesTest, SyncsAreTakenWithinTheCoinsHeldAndTheCaps) {
    Sync::Request spend;
    spend.Need_Coin = 5;
    spend.Add_Star = 2;
    spend.Ruby_Reward = 1;
    Sync::Response first = Post(spend);
    ASSERT_EQ(first.ret_code, C::OK);
    // The day's 20 coins, less the 5 spent; the scored counts added.
    EXPECT_EQ(first.netEventInfo.eventNum, 3u);
    EXPECT_EQ(first.netEventInfo.UserData1, 15);
    EXPECT_EQ(first.netEventInfo.UserData2, 2);
    EXPECT_EQ(first.netEventInfo.UserData6, 1);

    struct Case {
        const char* name;
        Sync::Request request;
        C code;
    };
    auto with = [](auto set) {
        Sync::Request request;
        set(request);
        return request;
    };
    const Case cases[] = {
        {"more coins spent than held", with([](Sync::Request& r) { r.Need_Coin = 16; }),
         C::ERROR_NOT_ENOUGH_MATERIAL},
        {"stars over the cap", with([](Sync::Request& r) { r.Add_Star = 29; }),
         C::ERROR_EVENT_COINDOZER_STAR_COUNT},
        {"a huge claim does not wrap", with([](Sync::Request& r) { r.Add_Star = 0xffffffffu; }),
         C::ERROR_EVENT_COINDOZER_STAR_COUNT},
        {"rubies over the cap", with([](Sync::Request& r) { r.Ruby_Reward = 8; }),
         C::ERROR_EVENT_CLEAR_CHECK_FAIL},
        {"boxes over the cap", with([](Sync::Request& r) { r.Box_Reward = 6; }),
         C::ERROR_EVENT_CLEAR_CHECK_FAIL},
        {"gold over the cap", with([](Sync::Request& r) {
             r.Need_Coin = 1;
             r.Goldbar_Reward = 11;
         }),
         C::ERROR_EVENT_CLEAR_CHECK_FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Progress();
        EXPECT_EQ(Post(c.request).ret_code, c.code);
        EXPECT_EQ(Progress(), before);
    }
}

TEST_F(CoindozerRulesTest, ASpinCostsAStarAndAnswersTheDrawnResult) {
    const Spin::Response none = Roll();
    EXPECT_EQ(none.ret_code, C::ERROR_EVENT_COINDOZER_STAR_COUNT);
    Sync::Request star;
    star.Add_Star = 1;
    ASSERT_EQ(Post(star).ret_code, C::OK);
    const Spin::Response spun = Roll();
    ASSERT_EQ(spun.ret_code, C::OK);
    EXPECT_EQ(spun.RollingReward, NRollingReward::Wall);
    EXPECT_EQ(spun.netEventInfo.UserData2, 0);
    EXPECT_EQ(Roll().ret_code, C::ERROR_EVENT_COINDOZER_STAR_COUNT);
    // With no running coin pusher there is nothing to sync.
    m_Store.SetEventRules(std::make_shared<const EventRules>());
    EXPECT_EQ(Post(star).ret_code, C::ERROR_EVENT_INFO);
    EXPECT_EQ(Roll().ret_code, C::ERROR_EVENT_INFO);
}

}  // namespace
