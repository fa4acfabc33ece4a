/*
 * Checks the price and the level counter of raising a formation, then the state in which the
 * formation dialog opens. The price is tested as a plain static function, and the counter by
 * calling the dialog's button handlers directly. The last test uses the same fixture but builds
 * another panel from its template, once per stage, and looks at its four cards.
 */
#include "client/heroes/NPanelHeroCampEnhance.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

namespace {

// The price is a sum over the steps, each charged at the level it starts from: two levels from 9
// cost 11,700 for 9 plus 13,000 for 10, which is 24,700.
TEST(FormationEnhancePrice, EachRaisedLevelCostsByItsOwnLevel) {
    struct Case {
        // The level before the first raise; zero and negative values are accepted and priced like
        // level 1.
        int level;
        std::uint32_t count;
        std::int64_t price;
    };
    // The edges are here too: two raises from -5 cost twice the price at level 1, 79 is the last
    // level that can be raised, and a count of 0 costs nothing.
    const Case cases[] = {
        {1, 1, 1'000}, {9, 1, 11'700}, {10, 1, 13'000},  {9, 2, 24'700},
        {0, 1, 1'000}, {-5, 2, 2'000}, {79, 1, 268'600}, {1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelHeroCampEnhance::EnhancePrice(c.level, c.count), c.price)
            << c.level << " + " << c.count;
    }
}

// The dialog is a bare component with no labels or buttons attached, so its handlers have to work
// without them.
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
    // The count goes from 1 to 2, and the cost is updated in the same call: 11,700 + 13,000.
    m_Dialog->EnhanceNumPlus();
    EXPECT_EQ(m_Dialog->m_CampEnhanceCost, 24'700);
    m_Dialog->EnhanceNumPlusMax();
    // The maximum fills the gap to level 80: 80 - 9 = 71.
    EXPECT_EQ(m_Dialog->m_EnhanceNum, 71u);
    m_Dialog->SelectCampType(NFormationType::FormationType_23, 0);
    // A formation at level 0 is taken as level 1.
    EXPECT_EQ(m_Dialog->m_CampLevel, 1);
}

}  // namespace

#include "client/data/NConstants.h"
#include "client/heroes/NHeroCampTypeGui.h"
#include "client/heroes/NPanelHeroCamp.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiButton.h"

namespace {

// The formation dialog from its template: a troop without a stored formation is focused as 3-2 while every
// select button stays open; on the arena's deck screen only the first two formations are offered.
TEST_F(FormationEnhanceDialogTest, TheFormationDialogFocusesTheTroopsFormationAndOffersTheArenaTwo) {
    MakeScreen();
    eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    // An empty disposition leaves the troop with no stored formation, which is the case under
    // test.
    NCardTroopInven::Organized(NetTroopsDisposition{});
    for (const bool arena : {false, true}) {
        SCOPED_TRACE(arena ? "arena deck" : "hero screen");
        // The stage is set before the panel is created, so the panel already starts on the right
        // screen.
        NSession::sm_Session()->SetCurrentStage(arena ? NSceneStage::SceneStage_ArenaDeck : NSceneStage::SceneStage_Hero);
        eng::SceneObject* object = NObjectTemplate::Find(NConstants::NPanelHeroCamp_Path)->Instantiate();
        ASSERT_NE(object, nullptr);
        auto* panel = object->GetComponent<NPanelHeroCamp>();
        eng::testing::RunFrames(1);
        ASSERT_EQ(panel->m_CampTypeGui.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            NHeroCampTypeGui& card = *panel->m_CampTypeGui[i];
            // On the hero screen all four cards are active; on the arena deck only indexes 0 and 1
            // are.
            EXPECT_EQ(card.Owner().ActiveSelf(), !arena || i < 2) << i;
            EXPECT_EQ(card.m_objSelect->ActiveSelf(), i == 0) << i;
            EXPECT_TRUE(card.m_btnSelect->IsEnabled()) << "no stored formation: every formation may be chosen";
            EXPECT_EQ(card.m_txLevel->Text(), "1");
        }
        // The selection frame is moved under the focused card, so its parent tells which card has
        // the focus.
        EXPECT_EQ(panel->m_SelectBox->Parent(), &panel->m_CampTypeGui[0]->Owner());
        // The panel is removed at once, so that the arena pass starts with a fresh one.
        eng::World::DestroyImmediate(object);
    }
}

}  // namespace
