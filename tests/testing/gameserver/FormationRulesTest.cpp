// The stand-in's formations: a change is kept in the account's troop disposition, an enhancement takes the
// dialog's price and raises the level, and every refusal changes nothing.
#include "client/heroes/NPanelHeroCampEnhance.h"
#include "client/net/packets/heroes/WebPacketFormationEnhance.h"
#include "client/net/packets/heroes/WebPacketTroopsFormationChange.h"
#include "engine/codec/JsonCodec.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/FormationHandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::FormationHandlers;

// Sends formation requests as JSON straight to the handler that the table holds under the packet
// name, against one account in a store that is new for each test. The tests read the reply code
// and level, then look at the account itself to see what was kept.
class FormationRulesTest : public ::testing::Test {
public:
    void SetUp() override {
        m_Store.SetHeroes("player", {});
        // The pointer leads into m_Store, so direct edits to m_Account are what the handlers see.
        m_Account = m_Store.FindByUserNo(m_Store.FindBySocialId("player")->userNo);
        m_Account->userInfo.gold = 1'000'000;
    }
    WebResultCode Send(const std::string& packet, const std::string& json) {
        // Both packets' replies are decoded as an enhance response, so m_LastLevel means something
        // only after FormationEnhance.
        WebPacket::FormationEnhanceRecords::Response reply;
        const std::string answer = FormationHandlers::Table().at(packet)(m_Store, *m_Account, json);
        EXPECT_TRUE(eng::JsonCodec::Decode(answer, reply)) << answer;
        m_LastLevel = reply.formationEnhanceLevel;
        return reply.ret_code;
    }
    // Covers the troop disposition and the gold, the two things these requests may alter; a change
    // to another account field would go unnoticed here.
    std::string Saved() const {
        return eng::JsonCodec::Encode(m_Account->troops) + std::to_string(m_Account->userInfo.gold);
    }

    AccountStore m_Store;
    AccountStore::Account* m_Account = nullptr;
    std::uint16_t m_LastLevel = 0;
};

TEST_F(FormationRulesTest, AChangeIsKeptAndAnEnhancementTakesTheDialogsPrice) {
    EXPECT_EQ(Send("TroopsFormationChange", R"({"troop_type":1,"troops_no":2,"troops_fmt":3})"), WebResultCode::OK);
    EXPECT_EQ(m_Account->troops.formation_2, 3);
    // Type 2 is kept in fmt_23_level. Nine levels on top of the starting level 1 give 10, and the
    // price is computed from that same start and count.
    EXPECT_EQ(Send("FormationEnhance", R"({"formationType":2,"EnhanceCount":9})"), WebResultCode::OK);
    EXPECT_EQ(m_LastLevel, 10);
    EXPECT_EQ(m_Account->troops.fmt_23_level, 10);
    EXPECT_EQ(m_Account->userInfo.gold, 1'000'000 - NPanelHeroCampEnhance::EnhancePrice(1, 9));
}

TEST_F(FormationRulesTest, ARefusedRequestChangesNothing) {
    // One below the top level of 80, so for type 3 a count of 2 is refused and a count of 1 still
    // fits.
    m_Account->troops.fmt_41_level = 79;
    struct Case {
        const char* name;
        const char* packet;
        const char* json;
        WebResultCode code;
    };
    // The wrapping count is 2^32 - 1: added to level 1 in 32 bits it gives 0, which would pass a
    // plain comparison with the top level. The gold case asks for 79 levels, which from level 1
    // ends exactly at 80, so gold alone stops it. The malformed body lacks its closing brace.
    const Case cases[] = {
        {"no formation", "TroopsFormationChange", R"({"troop_type":1,"troops_no":1,"troops_fmt":0})",
         WebResultCode::ERROR_TROOP_FORMATION_CHANGE_FAIL},
        {"past the formations", "TroopsFormationChange", R"({"troop_type":1,"troops_no":1,"troops_fmt":5})",
         WebResultCode::ERROR_TROOP_FORMATION_CHANGE_FAIL},
        {"a troop kind without one", "TroopsFormationChange", R"({"troop_type":0,"troops_no":1,"troops_fmt":2})",
         WebResultCode::ERROR_TROOP_FORMATION_CHANGE_FAIL},
        {"a body that is not a request", "TroopsFormationChange", R"({"troops_fmt":"x")",
         WebResultCode::ERROR_TROOP_FORMATION_CHANGE_FAIL},
        {"no levels", "FormationEnhance", R"({"formationType":1,"EnhanceCount":0})",
         WebResultCode::ERROR_FORMATION_ENHANCE_WRONG_TYPE},
        {"no formation to enhance", "FormationEnhance", R"({"formationType":0,"EnhanceCount":1})",
         WebResultCode::ERROR_FORMATION_ENHANCE_WRONG_TYPE},
        {"past the top level", "FormationEnhance", R"({"formationType":3,"EnhanceCount":2})",
         WebResultCode::ERROR_FORMATION_ENHANCE_MAX_LEVEL},
        {"a count that would wrap", "FormationEnhance", R"({"formationType":1,"EnhanceCount":4294967295})",
         WebResultCode::ERROR_FORMATION_ENHANCE_MAX_LEVEL},
        {"short of gold", "FormationEnhance", R"({"formationType":1,"EnhanceCount":79})",
         WebResultCode::ERROR_NOT_ENOUGH_GOLD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = Saved();
        EXPECT_EQ(Send(c.packet, c.json), c.code);
        EXPECT_EQ(Saved(), before);
    }
    // Also shows that the refusals above left the level at 79.
    EXPECT_EQ(Send("FormationEnhance", R"({"formationType":3,"EnhanceCount":1})"), WebResultCode::OK)
        << "the last level is still open";
    EXPECT_EQ(m_LastLevel, 80);
}

}  // namespace
