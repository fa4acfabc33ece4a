// Which hero of troop 1 the campaign play's growth walk takes to the promotion, and with which materials: a
// hero at its level cap whose row promotes, a spare Core of its grade (its element or Super), an enhance
// material worth its missing steps when it stands below step 5, and the gold of both.
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "testing/player/GrowthWalk.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/StandInServerTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testing_player::GrowthWalk;

// Rows: 1001 a grade-3 Fire warrior that promotes to 1002; Cores 1003 (grade 3 Super), 1004 (grade 3 Water),
// 1005 (grade 2 Super); enhance materials 1006 (grade 3, five steps' worth) and 1007 (grade 1, one step's);
// plain heroes 1008 (grade 1) and 1009 (grade 2).
std::vector<NCardData> Rows() {
    std::vector<NCardData> rows(9);
    struct Row {
        int grade;
        NJobType job;
        NAttribute attribute;
        float amp;
    };
    const Row made[] = {
        {3, NJobType::Warrior, NAttribute::Fire, 1.0f},  {4, NJobType::Warrior, NAttribute::Fire, 1.0f},
        {3, NJobType::Core, NAttribute::Super, 1.0f},    {3, NJobType::Core, NAttribute::Water, 1.0f},
        {2, NJobType::Core, NAttribute::Super, 1.0f},    {3, NJobType::Warrior, NAttribute::Light, 5.0f},
        {1, NJobType::Warrior, NAttribute::Light, 5.0f}, {1, NJobType::Warrior, NAttribute::Earth, 1.0f},
        {2, NJobType::Mage, NAttribute::Water, 1.0f}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].m_CardIndex = static_cast<int>(1001 + i);
        rows[i].m_CardGroup = static_cast<int>(40 + i);
        rows[i].m_InitGrade = made[i].grade;
        rows[i].m_JobType = made[i].job;
        rows[i].m_Attribute = made[i].attribute;
        rows[i].m_EnhanceAmp = made[i].amp;
    }
    rows[0].m_PromoteIdx = 1002;
    return rows;
}

class GrowthWalkTest : public testsupport::StandInServerTest {
protected:
    // Logs in holding the owner (seq 1, troop 1 slot 1) with that experience and enhance points, the
    // followers of those rows and experience (seqs 2, 3, ... in slots 2, 3, ...) and the spare heroes of
    // those rows (seqs 11, 12, ...).
    void LogIn(const std::string& user, std::uint32_t exp, std::uint32_t enhance,
               const std::vector<int>& spares, std::uint32_t gold,
               const std::vector<std::pair<int, std::uint32_t>>& followers = {}) {
        NCardTroopInven::Clear();
        NDataManager* data = MakeRequestScreen(m_Session);
        ASSERT_NE(m_Session, nullptr);
        heroes::SetCardRows(*data, Rows());
        eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        std::vector<NetCardInfo> held;
        NetCardInfo owner = heroes::Record(1, 1001, {{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1}});
        owner.card_exp = exp;
        owner.card_enhance_point = enhance;
        held.push_back(owner);
        for (std::size_t i = 0; i < followers.size(); ++i) {
            const auto slot = static_cast<std::uint8_t>(2 + i);
            NetCardInfo follower = heroes::Record(2 + i, static_cast<std::uint32_t>(followers[i].first),
                                                  {{TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot}});
            follower.card_exp = followers[i].second;
            held.push_back(follower);
        }
        for (std::size_t i = 0; i < spares.size(); ++i) {
            held.push_back(heroes::Record(11 + i, static_cast<std::uint32_t>(spares[i])));
        }
        NetUserInfo wealth;
        wealth.gold = gold;
        ASSERT_TRUE(LogInWithHeroes(*m_Session, user, held, wealth));
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        StandInServerTest::TearDown();
    }
    NSession* m_Session = nullptr;
};

TEST_F(GrowthWalkTest, AHeroAtItsCapGrowsWithACoreOfItsGradeAndAnEnhanceMaterialWorthItsSteps) {
    const auto capped = static_cast<std::uint32_t>(NDataManager::GetCardLevelExp(30, 3));
    const std::uint32_t fullSteps = NCardData::Enhance2EnhancePoint(3, 5);
    struct Case {
        const char* name;
        std::uint32_t exp;
        std::uint32_t enhance;
        std::vector<int> spares;
        std::uint32_t gold;
        std::uint64_t core;      // 0: no plan
        std::uint64_t enhancer;  // 0: none
    };
    const Case cases[] = {
        {"a Super Core and a material of five steps",
         capped,
         0,
         {1004, 1005, 1003, 1007, 1006},
         30'000,
         13,
         15},
        {"at step 5 no material is taken", capped, fullSteps, {1003, 1006}, 30'000, 11, 0},
        {"a Core of another element or grade does not serve", capped, 0, {1004, 1005, 1006}, 30'000, 0, 0},
        {"a material short of the missing steps does not serve", capped, 0, {1003, 1007}, 30'000, 0, 0},
        {"below the cap", capped - 1, fullSteps, {1003}, 30'000, 0, 0},
        {"short of the promotion's gold", capped, fullSteps, {1003}, 100, 0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogIn("grower" + std::to_string(++n), c.exp, c.enhance, c.spares, c.gold);
        const std::optional<GrowthWalk::Plan> plan = GrowthWalk::Next();
        if (c.core == 0) {
            EXPECT_FALSE(plan);
            continue;
        }
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->owner->CardSeq(), 1u);
        EXPECT_EQ(plan->core->CardSeq(), c.core);
        EXPECT_EQ(plan->enhance ? plan->enhance->CardSeq() : 0u, c.enhancer);
    }
}

// A hero of troop 1 more than a clear's experience behind the leader (slot 1) is levelled with the spare copy
// that brings it closest to the leader, past it by a clear at most; unique heroes, growth materials and Cores
// are never eaten. A grade-1 copy of the follower's own family gives 300, a grade-2 plain hero 480.
TEST_F(GrowthWalkTest, AHeroBehindTheLeaderCatchesUpWithTheSpareCopyThatBringsItClosest) {
    constexpr std::int64_t kClear = 120;
    constexpr std::uint32_t kLead = 1000;
    struct Case {
        const char* name;
        std::uint32_t followerExp;
        std::vector<int> spares;
        std::uint32_t gold;
        std::uint64_t material;  // 0: no plan
    };
    const Case cases[] = {
        {"a copy of its own family, past the leader by less than a clear", 800, {1008, 1008}, 30'000, 11},
        {"the closer of two copies (the first of a row is kept)", 500, {1009, 1009, 1008}, 30'000, 12},
        {"within a clear of the leader", 900, {1008, 1008}, 30'000, 0},
        {"a copy that would pass the leader by more than a clear", 850, {1009, 1009}, 30'000, 0},
        {"no copy: the one hero of its row", 500, {1009}, 30'000, 0},
        {"growth materials and Cores are kept", 500, {1005, 1005, 1007, 1007}, 30'000, 0},
        {"short of the level-up's gold", 800, {1008, 1008}, 50, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogIn("catcher" + std::to_string(++n), kLead, 0, c.spares, c.gold, {{1008, c.followerExp}});
        const std::optional<GrowthWalk::Plan> plan = GrowthWalk::CatchUp(kClear);
        if (c.material == 0) {
            EXPECT_FALSE(plan);
            continue;
        }
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->owner->CardSeq(), 2u);
        ASSERT_TRUE(plan->levelUp);
        EXPECT_EQ(plan->levelUp->CardSeq(), c.material);
        EXPECT_FALSE(plan->core);
    }
}

}  // namespace
