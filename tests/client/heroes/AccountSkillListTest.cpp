/*
 * Checks which step the account skill list opens on, which state a skill gets, and how a step's
 * widgets are filled and redrawn. OpeningStep and StateOf are tested as plain functions over
 * tables of cases. The panel tests create the user, and where rows matter the data manager, before
 * asking the list for a step. The learned index held by the user drives both the opening step and
 * the widget states, so a change to it shows only after a redraw.
 */
#include "client/data/NAccountSkillData.h"
#include "client/data/NDataManager.h"
#include "client/heroes/NPanelAccountSkillListGui.h"
#include "client/heroes/NUpdateAccountSkillInfoGui.h"
#include "client/model/NUserInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AccountSkillOpeningStep, TheStepHoldsTheSkillAfterTheLastLearned) {
    struct Case {
        std::uint32_t learned;
        int step;
    };
    // The expected step is (learned - 1) / 8 in whole numbers: 8 gives 7 / 8 = 0 and 9 gives 8 / 8
    // = 1. Zero needs a case of its own, as subtracting 1 from it would wrap to the largest
    // unsigned value.
    const Case cases[] = {{0, 0}, {1, 0}, {8, 0}, {9, 1}, {16, 1}, {17, 2}, {4'294'967'295u, 536'870'911}};
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelAccountSkillListGui::OpeningStep(c.learned), c.step) << c.learned;
    }
}

class AccountSkillListTest : public testsupport::ClientTest {};

TEST_F(AccountSkillListTest, AnAccountWithNothingLearnedOpensOnTheFirstStep) {
    for (std::uint32_t learned : {0u, 8u, 9u}) {
        auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        user->SetSkillIndex(learned);
        auto* list = eng::SceneObject::Create("Skills")->AddComponent<NPanelAccountSkillListGui>();
        // Nothing here calls UpdateGuiStep: the panel picks its opening step itself within this
        // frame, so the user must already hold the index.
        eng::testing::RunFrames(1);
        EXPECT_EQ(list->m_LastStep, learned > 8 ? 1 : 0) << learned;
        eng::World::DestroyImmediate(&list->Owner());
        eng::World::DestroyImmediate(&user->Owner());
    }
}

}  // namespace

namespace {

using State = NUpdateAccountSkillInfoGui::AccountSkillState;

// Only the skill right after the last learned one can be learned: a default skill when the account level
// reaches its row's level, an enhance skill with trophies.
TEST(AccountSkillState, OnlyTheNextSkillCanBeLearned) {
    struct Case {
        const char* name;
        int index;
        int type;
        std::uint32_t learned;
        int level;
        State state;
    };
    // The row's level is 20 in each case, so level 20 is enough and 19 falls short; an enhance
    // skill gets ShortageLevel even at 99. In the last case learned + 1 would wrap to 0 and a
    // signed cast would give -1, and either would make a learned skill look out of reach.
    const Case cases[] = {
        {"learned", 3, 0, 3, 1, State::Active},
        {"learned long ago", 1, 1, 7, 1, State::Active},
        {"next default, level reached", 4, 0, 3, 20, State::Possible},
        {"next default, level short", 4, 0, 3, 19, State::ShortageLevel},
        {"next enhance is bought", 4, 1, 3, 99, State::ShortageLevel},
        {"the first skill of a new account", 1, 0, 0, 20, State::Possible},
        {"two ahead", 5, 0, 3, 99, State::Impossible},
        {"far below a learned index near the top of 32 bits", 2'147'483'647, 0, 4'294'967'295u, 1,
         State::Active},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NUpdateAccountSkillInfoGui::StateOf(c.index, c.type, c.learned, c.level, 20), c.state)
            << c.name;
    }
}

// A step shows a default and an enhance widget per row, reusing the last step's widgets; a learn reply's
// redraw moves the states on without rebuilding the step.
TEST_F(AccountSkillListTest, AStepFillsBothTablesAndARedrawFollowsTheLearnedIndex) {
    constexpr const char* kWidget = "bundle/gui/test/NAccountSkillWidget.prefab";
    NObjectTemplate::Register(
        kWidget, "UI", [](eng::SceneObject& root) { root.AddComponent<NUpdateAccountSkillInfoGui>(); });
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NAccountSkillData> rows;
    // Step 0 covers ids 1 to 8 and step 1 ids 9 to 16, so the gap puts three rows on the first
    // step and one on the second.
    for (int id : {1, 2, 3, 10}) {
        NAccountSkillData row;
        row.m_Index = id;
        rows.push_back(row);
    }
    testsupport::SetTableRows(data->m_xmlAccountSkillDataLoad, data->m_AccountSkillDataMap, std::move(rows),
                              &NAccountSkillData::m_Index);
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    user->SetSpecialSkillIndex(1);
    auto* list = eng::SceneObject::Create("Skills")->AddComponent<NPanelAccountSkillListGui>();
    // The template and both tables must be set before the first UpdateGuiStep, which creates the
    // widgets from them.
    list->m_ChildObject = NObjectTemplate::Find(kWidget);
    list->m_DefaultTable = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Default", &list->Owner()));
    list->m_EnhanceTable = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Enhance", &list->Owner()));

    list->UpdateGuiStep(0);
    ASSERT_EQ(list->m_Skillinfos.size(), 6u) << "rows 1 to 3, each of both types";
    auto enhanceStates = [&] {
        std::vector<State> states;
        for (const auto& widget : list->m_Skillinfos) {
            if (widget->SkillType() == 1) {
                states.push_back(widget->m_ASState);
            }
        }
        return states;
    };
    EXPECT_EQ(enhanceStates(), (std::vector<State>{State::Active, State::ShortageLevel, State::Impossible}));

    user->SetSpecialSkillIndex(2);
    list->RefreshGui();
    EXPECT_EQ(enhanceStates(), (std::vector<State>{State::Active, State::Active, State::ShortageLevel}));

    // Two widgets are in use now while the default table still has three children: m_Skillinfos
    // holds the step in view, not each widget ever made.
    list->UpdateGuiStep(1);
    ASSERT_EQ(list->m_Skillinfos.size(), 2u) << "row 10 only";
    EXPECT_EQ(list->m_DefaultTable->ChildCount(), 3) << "the widgets of the first step are reused";
}

}  // namespace
