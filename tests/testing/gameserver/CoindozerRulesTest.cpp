// The stand-in's coin pusher: a day's coins, syncs taken only within the coins held, the caps and what the
// board can have scored (five normal coins a star, a prize coin only as the slot dropped it), and a spin that
// costs a star; a refusal carries its code and changes nothing.
#include "client/net/packets/events/WebPacketEventCoindozer.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountFile.h"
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
        Slot(NRollingReward::Wall);
    }
    // The running coin pusher, its slot answering that result only (its weight Data21 + the result).
    void Slot(NRollingReward only) {
        EventRules rules;
        EventRules::Row row;
        row.info.eventType = NEventType::CoinDozer;
        row.info.eventNum = 3;
        row.info.endHour = 24;
        row.info.Data1 = 20;  // coins a day
        std::int32_t NetEventInfo::*const weights[] = {&NetEventInfo::Data21, &NetEventInfo::Data22,
                                                       &NetEventInfo::Data23, &NetEventInfo::Data24,
                                                       &NetEventInfo::Data25, &NetEventInfo::Data26};
        row.info.*weights[static_cast<int>(only)] = 1;
        rules.Add(row);
        m_Store.SetEventRules(std::make_shared<const EventRules>(std::move(rules)));
    }
    std::string Saved() const { return testing_gameserver::AccountFile::EncodeAccount(*m_Account); }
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

TEST_F(CoindozerRulesTest, SyncsAreTakenWithinTheCoinsHeldTheCapsAndWhatTheBoardScored) {
    Sync::Request spend;
    spend.Need_Coin = 5;
    spend.Add_Star = 4;  // 20 normal coins: the day's 15 start-up coins and the 5 dropped
    Sync::Response first = Post(spend);
    ASSERT_EQ(first.ret_code, C::OK);
    // The day's 20 coins, less the 5 spent; the scored stars added; no coin left in play.
    EXPECT_EQ(first.netEventInfo.eventNum, 3u);
    EXPECT_EQ(first.netEventInfo.UserData1, 15);
    EXPECT_EQ(first.netEventInfo.UserData2, 4);
    EXPECT_EQ(first.netEventInfo.UserData11, 0);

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
        {"every star and prize for no coin", with([](Sync::Request& r) {
             r.Add_Star = 30;
             r.Goldbar_Reward = 10;
             r.Ruby_Reward = 8;
             r.Box_Reward = 5;
         }),
         C::ERROR_EVENT_COINDOZER_STAR_COUNT},
        {"a star of four coins", with([](Sync::Request& r) {
             r.Need_Coin = 4;
             r.Add_Star = 1;
         }),
         C::ERROR_EVENT_COINDOZER_STAR_COUNT},
        {"stars over the cap", with([](Sync::Request& r) {
             r.Need_Coin = 15;
             r.Add_Star = 27;
         }),
         C::ERROR_EVENT_COINDOZER_STAR_COUNT},
        {"a huge claim does not wrap", with([](Sync::Request& r) { r.Add_Star = 0xffffffffu; }),
         C::ERROR_EVENT_COINDOZER_STAR_COUNT},
        {"a ruby coin no spin dropped", with([](Sync::Request& r) { r.Ruby_Reward = 1; }),
         C::ERROR_EVENT_CLEAR_CHECK_FAIL},
        {"a box coin no spin dropped", with([](Sync::Request& r) { r.Box_Reward = 1; }),
         C::ERROR_EVENT_CLEAR_CHECK_FAIL},
        {"gold bars no spin dropped", with([](Sync::Request& r) {
             r.Need_Coin = 1;
             r.Goldbar_Reward = 11;
         }),
         C::ERROR_EVENT_CLEAR_CHECK_FAIL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = Saved();
        EXPECT_EQ(Post(c.request).ret_code, c.code);
        EXPECT_EQ(Saved(), before);
    }
    // Coins dropped but not yet scored stay in play for a later sync's star.
    Sync::Request drop;
    drop.Need_Coin = 3;
    ASSERT_EQ(Post(drop).ret_code, C::OK);
    Sync::Request scored;
    scored.Need_Coin = 2;
    scored.Add_Star = 1;
    EXPECT_EQ(Post(scored).ret_code, C::OK);
}

// A prize coin counts once the slot dropped it, each once; a Seven's shower is free coins towards stars.
TEST_F(CoindozerRulesTest, APrizeCoinIsTheSlotsAndCountsOnce) {
    Sync::Request star;
    star.Add_Star = 3;  // the day's start-up coins
    ASSERT_EQ(Post(star).ret_code, C::OK);
    Slot(NRollingReward::Ruby);
    ASSERT_EQ(Roll().RollingReward, NRollingReward::Ruby);
    Sync::Request ruby;
    ruby.Ruby_Reward = 1;
    const Sync::Response scored = Post(ruby);
    ASSERT_EQ(scored.ret_code, C::OK);
    EXPECT_EQ(scored.netEventInfo.UserData6, 1);
    const std::string before = Saved();
    EXPECT_EQ(Post(ruby).ret_code, C::ERROR_EVENT_CLEAR_CHECK_FAIL);
    EXPECT_EQ(Saved(), before);

    Slot(NRollingReward::Seven);
    ASSERT_EQ(Roll().RollingReward, NRollingReward::Seven);
    Sync::Request shower;
    shower.Add_Star = 6;  // 30 of the shower's 31 coins
    EXPECT_EQ(Post(shower).ret_code, C::OK);
    shower.Add_Star = 1;
    EXPECT_EQ(Post(shower).ret_code, C::ERROR_EVENT_COINDOZER_STAR_COUNT);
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
