// The stand-alone result scene's screen: its repeat count-down only counts, its stars come one by one.
#include "client/battle/NGameOption.h"
#include "client/battle/screen/results/NSceneGameResultRootGui.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Makes the result scene's root over an adventure battle, with the repeat option switched on or
// off.
class ResultSceneTest : public battletest::BattleTest {
protected:
    NSceneGameResultRootGui* MakeRoot(bool repeat) {
        MakeBattle(NGameMode::Adventure);
        // The option is set before the screen is instantiated, so the screen finds it from the
        // start.
        MakeOption()->SetGameRepeat(repeat);
        eng::SceneObject* object = NObjectTemplate::Find(NSceneGameResultRootGui::kPath)->Instantiate();
        return object->GetComponent<NSceneGameResultRootGui>();
    }
};

TEST_F(ResultSceneTest, TheRepeatCountDownOnlyCounts) {
    eng::SceneObject::Create("Session")->AddComponent<NSession>();
    ASSERT_NE(NSession::sm_Session(), nullptr);
    NSceneGameResultRootGui* root = MakeRoot(true);
    std::vector<std::string> shown;
    // Each pass lasts 0.01 + 10 × 0.099 = 1 second, and the label is read 0.01 seconds into it,
    // just after a whole second. The seven samples cover five counts and two more seconds, in
    // which the label must stay at 1 and nothing else may happen.
    for (int second = 0; second < 7; ++second) {
        eng::testing::RunFrames(1, 0.01f);
        shown.push_back(root->m_TxCount->Text());
        eng::testing::RunFrames(10, 0.099f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "1", "1"}));
    // The option already on: no question.
    root->OnClick_Repeat();
    eng::testing::RunFrames(1);
    EXPECT_EQ(NMessageBoxYesNo::sm_Instance.Get(), nullptr);
    // Three stars, the first after a second, then one every half second.
    EXPECT_EQ(root->m_StarGradeGrid->Owner().ChildCount(), 3);
}

// The opposite case: three seconds pass without a count, and a click on repeat now has to ask,
// since the option is off.
TEST_F(ResultSceneTest, WithoutTheRepeatOptionTheLabelStaysEmpty) {
    NSceneGameResultRootGui* root = MakeRoot(false);
    eng::testing::RunFrames(30, 0.1f);
    EXPECT_EQ(root->m_TxCount->Text(), "");
    EXPECT_FALSE(root->m_SpRepeat->Owner().ActiveSelf());
    root->OnClick_Repeat();
    eng::testing::RunFrames(1);
    EXPECT_NE(NMessageBoxYesNo::sm_Instance.Get(), nullptr);
}

}  // namespace
