#include "client/heroes/NPanelHeroCampEnhance.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

namespace {

TEST(FormationEnhancePrice, EachRaisedLevelCostsByItsOwnLevel) {
    struct Case {
        int level;
        std::uint32_t count;
        std::int64_t price;
    };
    const Case cases[] = {
        {1, 1, 1'000}, {9, 1, 11'700}, {10, 1, 13'000},  {9, 2, 24'700},
        {0, 1, 1'000}, {-5, 2, 2'000}, {79, 1, 268'600}, {1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelHeroCampEnhance::EnhancePrice(c.level, c.count), c.price)
            << c.level << " + " << c.count;
    }
}

class FormationEnhanceDialogTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Dialog = eng::SceneObject::Create("Enhance")->AddComponent<NPanelHeroCampEnhance>();
    }
    NPanelHeroCampEnhance* m_Dialog = nullptr;
};

TEST_F(FormationEnhanceDialogTest, TheLevelCountStaysBetweenOneAndTheHighestLevel) {
    m_Dialog->SelectCampType(NFormationType::FormationType_23, 79);
    m_Dialog->EnhanceNumPlus();
    m_Dialog->EnhanceNumPlus();
    EXPECT_EQ(m_Dialog->m_EnhanceNum, 1u) << "79 + 1 is the highest level";
    m_Dialog->EnhanceNumMinus();
    EXPECT_EQ(m_Dialog->m_EnhanceNum, 1u);

    m_Dialog->SelectCampType(NFormationType::FormationType_23, 9);
    m_Dialog->EnhanceNumPlus();
    EXPECT_EQ(m_Dialog->m_CampEnhanceCost, 24'700);
    m_Dialog->EnhanceNumPlusMax();
    EXPECT_EQ(m_Dialog->m_EnhanceNum, 71u);
    m_Dialog->SelectCampType(NFormationType::FormationType_23, 0);
    EXPECT_EQ(m_Dialog->m_CampLevel, 1);
}

}  // namespace
