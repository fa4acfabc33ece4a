// The account skill learn on the stand-in, judged by the account skill table it reads (AccountSkill.xml's
// form): the line's next step alone, free once the account level reaches the step's, earlier for the step's
// trophies; the special line always paid. Each refusal leaves the saved account byte for byte the same.
#include "client/data/NDataManager.h"
#include "client/wire/WebResultCode.h"
#include "testing/gameserver/AccountSkillRules.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GrowthHandlers.h"
#include "tests/support/RuleCardCases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace account_skill_learn {

using testing_gameserver::AccountSkillRules;
using testing_gameserver::AccountStore;
using testing_gameserver::GrowthHandlers;
using C = WebResultCode;

// The sample table: step 1 ordinary at level 5 (1,000 trophies) and special at level 20 (5,000); step 2
// ordinary at level 10 (1,500) and special at level 30 (8,000).
class AccountSkillLearnTest : public ::testing::Test, public test_support::RuleCardSteps<AccountSkillLearnTest> {
public:
    void SetUp() override {
        if (m_Rules.empty()) {
            std::string error;
            const std::optional<AccountSkillRules> rules =
                testing_gameserver::ReadAccountSkillRules("samples/bundle/xml/AccountSkill.xml", error);
            ASSERT_TRUE(rules) << error;
            m_Rules = *rules;
        }
        m_Store.SetAccountSkillRules(m_Rules);
        m_Account = {};
        LevelAt(7);
        m_Account.userInfo.trophy = 6000;
    }
    void LevelAt(int level) {
        m_Account.userInfo.user_exp = static_cast<std::uint64_t>(NDataManager::GetUserLevelExp(level));
    }
    std::string Send(const std::string& packet, const std::string& body) {
        return GrowthHandlers::TroopTable().at(packet)(m_Store, m_Account, body);
    }

    AccountSkillRules m_Rules;
    AccountStore m_Store;
    AccountStore::Account m_Account;
};

using T = AccountSkillLearnTest;

TEST_F(AccountSkillLearnTest, TheTableReadsEachLineOfAStep) {
    ASSERT_EQ(m_Rules.size(), 2u);
    ASSERT_TRUE(m_Rules.at(1)[0] && m_Rules.at(1)[1]);
    EXPECT_EQ(m_Rules.at(1)[1]->price, 5000u);
    EXPECT_EQ(m_Rules.at(1)[1]->requestLevel, 20u);
    EXPECT_EQ(m_Rules.at(2)[0]->requestLevel, 10u);
    EXPECT_EQ(m_Rules.at(2)[1]->price, 8000u);
}

TEST_F(AccountSkillLearnTest, AStepPastTheLevelOrTheTableOrTheTrophiesIsRefused) {
    const auto learned = [](std::uint32_t ordinary, std::uint32_t special) {
        return [=](T& t) {
            t.m_Account.userInfo.user_skill = ordinary;
            t.m_Account.userInfo.user_special_skill = special;
        };
    };
    constexpr const char* kFree = R"({"isTrophy": false, "isSpecial": false})";
    constexpr const char* kPaid = R"({"isTrophy": true, "isSpecial": false})";
    constexpr const char* kSpecialPaid = R"({"isTrophy": true, "isSpecial": true})";
    ExpectRefusals(
        "UserSkillLearn",
        {
            {"step 2 free at level 7 (it asks 10)", learned(1, 0), kFree, C::ERROR_NOT_ENOUGH_USER_LEVEL},
            {"step 1 free at level 4", [](T& t) { t.LevelAt(4); }, kFree, C::ERROR_NOT_ENOUGH_USER_LEVEL},
            {"the special line unpaid, past its step's level", [](T& t) { t.LevelAt(30); },
             R"({"isTrophy": false, "isSpecial": true})", C::ERROR_NOT_ENOUGH_USER_LEVEL},
            {"the ordinary line past the table", learned(2, 0), kPaid, C::ERROR_DB_RS_NULL},
            {"the special line past its steps", learned(0, 2), kSpecialPaid, C::ERROR_DB_RS_NULL},
            {"the special step short of its 5,000 trophies", [](T& t) { t.m_Account.userInfo.trophy = 4999; },
             kSpecialPaid, C::ERROR_NOT_ENOUGH_TROPHY},
        });
}

TEST_F(AccountSkillLearnTest, AFreeStepCostsNothingAndAPaidOneItsTableTrophies) {
    m_Account.userInfo.trophy = 7000;
    ASSERT_EQ(Code("UserSkillLearn", R"({"isTrophy": false, "isSpecial": false})"), C::OK);
    EXPECT_EQ(m_Account.userInfo.user_skill, 1u);
    EXPECT_EQ(m_Account.userInfo.trophy, 7000u);
    // Step 2 asks level 10: bought early for its 1,500 trophies.
    ASSERT_EQ(Code("UserSkillLearn", R"({"isTrophy": true, "isSpecial": false})"), C::OK);
    EXPECT_EQ(m_Account.userInfo.user_skill, 2u);
    EXPECT_EQ(m_Account.userInfo.trophy, 5500u);
    ASSERT_EQ(Code("UserSkillLearn", R"({"isTrophy": true, "isSpecial": true})"), C::OK);
    EXPECT_EQ(m_Account.userInfo.user_special_skill, 1u);
    EXPECT_EQ(m_Account.userInfo.trophy, 500u);
}

}  // namespace account_skill_learn
