// The stand-in's achievement claims: a reward only of a completed step, once; a force-complete only of a
// running survey or deck-strength step. A refusal changes nothing.
#include "client/net/packets/social/WebPacketAchievementForceComplete.h"
#include "client/net/packets/social/WebPacketTakeAchievementReward.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/AchievementHandlers.h"

#include <gtest/gtest.h>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::AchievementHandlers;
using testing_gameserver::AchievementRules;

class AchievementClaimRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        AchievementRules rules;
        rules.Add({31, {{"Survey", "Count", {}, 1}}});
        rules.Add({32, {{"Deck_Strength", "Count", {}, 1}}});
        rules.Add({33, {{"Hero_Get", "Count", {}, 3}}});
        m_Store.SetAchievementRules(rules);
        m_Store.SetHeroes("player", {});
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        m_Account->sessionKey = "key";
    }
    WebResultCode Ask(const std::string& packet, std::uint32_t id) {
        std::string json;
        if (packet == "TakeAchievementReward") {
            WebPacket::TakeAchievementRewardRecords::Request request;
            request.session_key = "key";
            request.achievementIndex = id;
            json = eng::JsonCodec::Encode(request);
        } else {
            WebPacket::AchievementForceCompleteRecords::Request request;
            request.session_key = "key";
            request.achievementId = id;
            json = eng::JsonCodec::Encode(request);
        }
        ResponsePacketHeader reply;
        const std::optional<std::string> answer = AchievementHandlers::Answer(m_Store, packet, json);
        EXPECT_TRUE(answer && eng::JsonCodec::Decode(*answer, reply));
        return reply.ret_code;
    }

    AccountStore m_Store;
    AccountStore::Account* m_Account = nullptr;
};

TEST_F(AchievementClaimRulesTest, OnlyACompletedStepIsRewardedAndOnlyOnce) {
    m_Account->modes.achievements[33] = {0, 0, 1, {}};
    m_Account->modes.achievements[31] = {0, 1, 1, {}};
    struct Case {
        std::uint32_t id;
        WebResultCode code;
        std::int32_t stateAfter;
    };
    const Case cases[] = {{99, WebResultCode::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD, -1},
                          {33, WebResultCode::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD, 0},
                          {31, WebResultCode::OK, 2},
                          {31, WebResultCode::ERROR_ACHIEVEMENT_NOT_EXIST_REWARD, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(Ask("TakeAchievementReward", c.id), c.code) << c.id;
        auto found = m_Account->modes.achievements.find(c.id);
        EXPECT_EQ(found == m_Account->modes.achievements.end() ? -1 : found->second.state, c.stateAfter)
            << c.id;
    }
}

TEST_F(AchievementClaimRulesTest, ForceCompleteOnlyOfASurveyOrTheDecksStrength) {
    EXPECT_EQ(Ask("AchievementForceComplete", 31), WebResultCode::OK);
    EXPECT_EQ(m_Account->modes.achievements.at(31).state, 1);
    EXPECT_EQ(Ask("AchievementForceComplete", 31), WebResultCode::ERROR_ACHIEVEMENT_FORCE_COMPLETE) << "once";
    EXPECT_EQ(Ask("AchievementForceComplete", 32), WebResultCode::OK);
    EXPECT_EQ(Ask("AchievementForceComplete", 33), WebResultCode::ERROR_ACHIEVEMENT_FORCE_COMPLETE);
    EXPECT_EQ(m_Account->modes.achievements.count(33), 0u);
    EXPECT_EQ(Ask("AchievementForceComplete", 99), WebResultCode::ERROR_ACHIEVEMENT_FORCE_COMPLETE);
}

}  // namespace
