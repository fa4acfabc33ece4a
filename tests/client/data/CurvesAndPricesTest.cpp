/*
 * Checks the static level curves, their inverses and the price functions of NDataManager against
 * fixed numbers. Several inverses and the hero functions depend on a live manager, so CurvesTest
 * creates one before each test and fills its hero table; a hero instance then leads by its card
 * index to a row and on to a grade. One test takes the manager away again to show the fallbacks.
 * Wealth names have a fixture of their own, which writes the terms they are read from.
 */
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "tests/client/app/TermFixture.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// A table manager, as the level inverses need one; its hero table holds one hero per grade (id 100 + grade).
class CurvesTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> cards;
        for (int grade = 1; grade <= 6; ++grade) {
            NCardData card;
            card.m_CardIndex = 100 + grade;
            card.m_InitGrade = grade;
            cards.push_back(card);
        }
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, cards,
                                  &NCardData::m_CardIndex);
    }
    // Only the card index is set, so the grade comes from the row: Hero(3) carries index 103,
    // whose row has m_InitGrade 3. Grades outside 1 to 6 have no row.
    static std::shared_ptr<NCardInstance> Hero(int grade) {
        auto card = std::make_shared<NCardInstance>();
        card->m_NetCardInfo.card_index = static_cast<std::uint32_t>(100 + grade);
        return card;
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(CurvesTest, AccountCurveAndItsInverse) {
    struct Case {
        int level;
        int exp;
    };
    for (const Case& c : {Case{-3, 0}, Case{1, 0}, Case{2, 64}, Case{3, 315}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(NDataManager::GetUserLevelExp(c.level), c.exp);
    }
    // Above level 40 the exponent grows, so the steps widen faster.
    EXPECT_GT(NDataManager::GetUserLevelExp(42) - NDataManager::GetUserLevelExp(41),
              NDataManager::GetUserLevelExp(41) - NDataManager::GetUserLevelExp(40));

    // Level 200 is the last one. A level holds from its own threshold up to one point below the
    // next: 63 is still level 1, 64 to 314 are level 2, and 315 opens level 3. Negative points
    // give level 1.
    int top = NDataManager::GetUserLevelExp(200);
    for (const Case& c : {Case{1, -1}, Case{1, 0}, Case{1, 63}, Case{2, 64}, Case{2, 314}, Case{3, 315},
                          Case{199, top - 1}, Case{200, top}, Case{200, kIntMax}}) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(NDataManager::GetUserLevel(c.exp), c.level);
    }
}

TEST_F(CurvesTest, HeroCurveAndItsLevelCaps) {
    struct CurveCase {
        int level;
        int grade;
        int exp;
    };
    for (const CurveCase& c : {CurveCase{1, 1, 0}, CurveCase{2, 1, 4}, CurveCase{3, 1, 8},
                               CurveCase{10, 1, 154}, CurveCase{2, 6, 4}, CurveCase{3, 6, 16}}) {
        SCOPED_TRACE(testing::Message() << c.level << "/" << c.grade);
        EXPECT_EQ(NDataManager::GetCardLevelExp(c.level, c.grade), c.exp);
    }
    // Past the cap the curve goes on unchanged.
    EXPECT_EQ(NDataManager::GetCardLevelExp(31, 6), NDataManager::GetTranscendenceCardLevelExp(31, 6));
    EXPECT_GT(NDataManager::GetCardLevelExp(31, 6), NDataManager::GetCardLevelExp(30, 6));

    struct LevelCase {
        int grade;
        int exp;
        std::uint8_t transcendence;
        int level;
    };
    // Level 30 is the cap without transcendence. At grade 6 each transcendence adds two levels, so
    // 1 gives 30 + 2 = 32 and 5 gives 30 + 10 = 40, while grade 5 stays at 30 even with 5. Below
    // the cap the thresholds decide: at grade 1, 7 points fall short of the 8 for level 3.
    const LevelCase cases[] = {
        {1, -5, 0, 1},
        {1, 0, 0, 1},
        {1, 7, 0, 2},
        {1, 8, 0, 3},
        {5, kIntMax, 5, 30},
        {6, kIntMax, 0, 30},
        {6, kIntMax, 1, 32},
        {6, kIntMax, 5, 40},
        {6, NDataManager::GetCardLevelExp(31, 6), 5, 31},
        // A transcendence count past the highest (a broken record) opens no level beyond its cap.
        {6, kIntMax, 200, 40},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grade << "/" << c.exp << "/" << int(c.transcendence));
        EXPECT_EQ(NDataManager::GetCardLevel(c.grade, c.exp, c.transcendence), c.level);
    }
    // An unsigned total past the signed range reaches every threshold.
    EXPECT_EQ(NDataManager::GetCardLevel(6, std::numeric_limits<std::uint32_t>::max(), std::uint8_t{1}), 32);
}

TEST_F(CurvesTest, GuildAndGateCurvesAndTheirInverses) {
    struct Case {
        int level;
        std::uint32_t guild;
        std::uint32_t gate;
    };
    // With n as the level, the guild values fit 128 * (n - 1)^2 up to level 11, where 128 * 100 =
    // 12800, and 640 * (n - 1)^2 at level 12, where 640 * 121 = 77440. The gate values keep one
    // factor: 512 * 121 = 61952.
    for (const Case& c : {Case{1, 0, 0}, Case{2, 128, 512}, Case{3, 512, 2048}, Case{11, 12800, 51200},
                          Case{12, 77440, 61952}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(NDataManager::GetGuildLevelExp(c.level), c.guild);
        EXPECT_EQ(NDataManager::GetGuildGateLevelExp(c.level), c.gate);
    }
    for (int above : {51, 100, kIntMax}) {
        EXPECT_EQ(NDataManager::GetGuildLevelExp(above), NDataManager::GetGuildLevelExp(50));
        EXPECT_EQ(NDataManager::GetGuildGateLevelExp(above), NDataManager::GetGuildGateLevelExp(50));
    }

    struct LevelCase {
        std::uint64_t points;
        int guild;
        int gate;
    };
    // The curves part for the same points: 77439 is one short of guild level 12, yet lies past 512
    // * 144 = 73728, the gate's level 13. 2^32 cut to 32 bits would be 0 and give level 1, so the
    // points have to stay 64 bits wide.
    const LevelCase levels[] = {
        {0, 1, 1},
        {127, 1, 1},
        {128, 2, 1},
        {512, 3, 2},
        {12800, 11, 6},
        {77439, 11, 13},
        {77440, 12, 13},
        {std::uint64_t{1} << 32, 50, 50},
        {std::numeric_limits<std::uint64_t>::max(), 50, 50},
    };
    for (const LevelCase& c : levels) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(NDataManager::GetGuildLevel(c.points), c.guild);
        EXPECT_EQ(NDataManager::GetGuildGateLevel(c.points), c.gate);
    }

    struct MemberCase {
        int level;
        int members;
    };
    // Level 5 and below give 20 members, each further level adds 2, and 25 is the last to add:
    // level 24 gives 20 + 2 * 19 = 58.
    for (const MemberCase& c : {MemberCase{-3, 20}, MemberCase{1, 20}, MemberCase{5, 20}, MemberCase{6, 22},
                                MemberCase{24, 58}, MemberCase{25, 60}, MemberCase{kIntMax, 60}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(NDataManager::GetGuildMemberCount(c.level), c.members);
    }
}

TEST_F(CurvesTest, InversesWithoutATableManagerAreLevelOne) {
    // With the instance cleared, the static functions find no manager, and these inverses answer 1
    // even for points far past the level 2 thresholds.
    NDataManager::sm_Instance.Reset();
    EXPECT_EQ(NDataManager::GetUserLevel(kIntMax), 1);
    // The game server's view of the account curve needs no tables.
    EXPECT_EQ(NDataManager::UserLevelOfExp(kIntMax), 200);
    EXPECT_EQ(NDataManager::UserLevelOfExp(NDataManager::GetUserLevelExp(10)), 10);
    EXPECT_EQ(NDataManager::GetGuildLevel(1u << 20), 1);
    EXPECT_EQ(NDataManager::GetGuildGateLevel(1u << 20), 1);
}

// ---- prices ----

TEST_F(CurvesTest, PricesByGrade) {
    struct Case {
        int grade;
        int compose;
        int specialCompose;
        int heroSell;
        int heroEnhanceOneMaterial;
        int itemSellAtZero;
    };
    // Hero sale fits 100 + 200 * (grade - 1)^2 and one enhance material 100 + 50 * (grade - 1)^2:
    // at grade 4 that is 1900 and 550. Special compose costs nothing at grade 1.
    const Case cases[] = {
        {1, 10000, 0, 100, 100, 500},          {2, 30000, 30000, 300, 150, 2000},
        {3, 70000, 100000, 900, 300, 4500},    {4, 120000, 210000, 1900, 550, 8000},
        {5, 200000, 340000, 3300, 900, 12500}, {6, 650000, 510000, 5100, 1350, 18000},
    };
    std::shared_ptr<NCardInstance> owner = Hero(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(NDataManager::GetPriceCardComposeGold(c.grade), c.compose);
        EXPECT_EQ(NDataManager::GetPriceSpecialCardComposeGold(c.grade), c.specialCompose);
        EXPECT_EQ(NDataManager::GetPriceHeroSellGold(c.grade, 3), c.heroSell);
        EXPECT_EQ(NDataManager::GetPriceHeroEnhanceGold(owner.get(), {Hero(c.grade)}),
                  c.heroEnhanceOneMaterial);
        // An item at 0 already sells for the base price, 500 * grade^2, and at 2 for double: 4500
        // and 9000 at grade 3.
        EXPECT_EQ(NDataManager::GetPricItemSellGold(c.grade, 0), c.itemSellAtZero);
        EXPECT_EQ(NDataManager::GetPricItemSellGold(c.grade, 2), 2 * c.itemSellAtZero);
        EXPECT_EQ(NDataManager::GetPriceItemCombine(c.grade), c.grade * c.grade * 3200);
        EXPECT_EQ(NDataManager::GetPriceDevilContract(c.grade), c.grade * 40000);
        EXPECT_EQ(NDataManager::GetPriceDevilUnContract(c.grade), c.grade * 20);
    }
    for (auto [grade, gold] : {std::pair{1, 2100}, std::pair{2, 2100}, std::pair{3, 4300}}) {
        EXPECT_EQ(NDataManager::GetPriceHeroPromoteGold(grade), gold);
    }
    EXPECT_EQ(NDataManager::GetPricePriceHeroTranscendenceGold(0), 100000);
    EXPECT_EQ(NDataManager::GetPricePriceHeroTranscendenceGold(1), 150000);
    EXPECT_EQ(NDataManager::GetPriceComposeRetry(), 100);
    EXPECT_EQ(NDataManager::GetPrice6GradeComposeRetry(), 150);
    EXPECT_EQ(NDataManager::GetPriceSkillStoneExtraction(4), 100);
    EXPECT_EQ(NDataManager::GetPriceCampEnhance(4), 0);
}

// Each material adds the price of its own grade: 150 for grade 2 and 300 for grade 3 make 450.
TEST_F(CurvesTest, EnhancePricesSumTheMaterialsAndNeedAnOwner) {
    std::shared_ptr<NCardInstance> owner = Hero(6);
    // The owner's grade plays no part; a missing material counts nothing; a hero without a row is grade 0.
    EXPECT_EQ(NDataManager::GetPriceHeroEnhanceGold(owner.get(), {Hero(2), nullptr, Hero(3)}), 450);
    EXPECT_EQ(NDataManager::GetPriceHeroEnhanceGold(owner.get(), {}), 0);
    EXPECT_EQ(NDataManager::GetPriceHeroEnhanceGold(nullptr, {Hero(2)}), 0);
    auto unknown = std::make_shared<NCardInstance>();
    unknown->m_NetCardInfo.card_index = 9999;
    // Grade 0 lands on the same 150 as grade 2, since (0 - 1)^2 and (2 - 1)^2 are both 1 in the
    // price formula.
    EXPECT_EQ(NDataManager::GetPriceHeroEnhanceGold(owner.get(), {unknown}), 150);

    auto row = std::make_shared<NItemData>();
    row->m_ItemGrade = 3;
    NItemInstance item(row);
    auto material = std::make_shared<NItemInstance>(row);
    // A grade 3 material costs 1500. Duplicates are not filtered out, so the same pointer twice
    // counts twice.
    EXPECT_EQ(NDataManager::GetPriceItemEnhanceGold(&item, {material, material}), 3000);
    EXPECT_EQ(NDataManager::GetPriceItemEnhanceGold(&item, {}), 0);
    EXPECT_EQ(NDataManager::GetPriceItemEnhanceGold(nullptr, {material}), 0);
}

TEST_F(CurvesTest, MaterialsGiveTheEnhancePointsOfTheirGrade) {
    auto unknown = std::make_shared<NCardInstance>();
    unknown->m_NetCardInfo.card_index = 9999;
    // The materials add up: 52 + 117 = 169 for grades 2 and 3, and 2 * 609 = 1218 for two of grade
    // 6. A hero without a row gives no points here, while as enhance material it still costs 150
    // gold.
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<NCardInstance>> materials;
        int points;
    } cases[] = {
        {"grade 1", {Hero(1)}, 13},
        {"grades 2 and 3, a null between", {Hero(2), nullptr, Hero(3)}, 169},
        {"two of grade 6", {Hero(6), Hero(6)}, 1218},
        {"grade 5", {Hero(5)}, 358},
        {"a hero without a row", {unknown}, 0},
        {"none", {}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NDataManager::GetHeroEnhanceAddPoint(c.materials), c.points) << c.name;
    }
    // The row's enhance multiplier scales its points.
    NCardData amplified;
    amplified.m_CardIndex = 102;
    amplified.m_InitGrade = 2;
    amplified.m_EnhanceAmp = 1.5f;
    // Hero(2) finds its row by index 102, so the new row takes effect at once: 52 * 1.5 = 78.
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, {amplified},
                              &NCardData::m_CardIndex);
    EXPECT_EQ(NDataManager::GetHeroEnhanceAddPoint({Hero(2)}), 78);
}

TEST_F(CurvesTest, GoldAndRubiesConvertOnlyForGold) {
    // One ruby stands for 400 gold and the division rounds down: 799 / 400 gives 1, 800 / 400
    // gives 2. Back again, 3 rubies give 1200.
    EXPECT_EQ(NDataManager::GetWealthToRuby(WealthType::Gold, 799), 1);
    EXPECT_EQ(NDataManager::GetWealthToRuby(WealthType::Gold, 800), 2);
    EXPECT_EQ(NDataManager::GetWealthToRuby(WealthType::Ruby, 799), 0);
    EXPECT_EQ(NDataManager::GetRubyToWealth(WealthType::Gold, 3), 1200);
    EXPECT_EQ(NDataManager::GetRubyToWealth(WealthType::Diamond, 3), 0);
}

TEST_F(CurvesTest, BrokenGradesAndLevelsStayInRange) {
    // Squaring kIntMax would overflow int, which is undefined behaviour, so a grade has to be
    // limited before the price formulas use it.
    for (int value : {std::numeric_limits<int>::min(), -1, kIntMax}) {
        SCOPED_TRACE(value);
        EXPECT_GE(NDataManager::GetUserLevelExp(value), 0);
        EXPECT_GE(NDataManager::GetCardLevelExp(value, value), std::numeric_limits<int>::min());
        EXPECT_GE(NDataManager::GetPriceItemCombine(value), 0);
        EXPECT_GE(NDataManager::GetPriceHeroSellGold(value), 0);
        NDataManager::GetPriceCardComposeGold(value);
        NDataManager::GetPriceHeroPromoteGold(value);
        NDataManager::GetPricItemSellGold(value, value);
    }
}

class WealthNameTest : public apptest::TermTest {};

TEST_F(WealthNameTest, TheWealthsNameIsItsTerm) {
    // Only the gold term is written. A wealth whose term is missing shows its key, as Ruby does
    // below, while None has no text at all.
    WriteTerms("<T><Keys>WealthType_Gold</Keys><en>Gold coins</en></T>");
    EXPECT_EQ(NDataManager::GetWealthNs(WealthType::Gold), "Gold coins");
    EXPECT_EQ(NDataManager::GetWealthNs(WealthType::Ruby), "WealthType_Ruby");
    EXPECT_EQ(NDataManager::GetWealthNs(WealthType::None), "");
}

}  // namespace
