/*
 * Runs the adventure map's manager against a real session and checks what a press leaves behind:
 * the stage being tried, the message box's text, or the scene the session heads for. Opening a
 * stage depends on the progress stored on the user, leaving on the session's stack of scenes. The
 * tests therefore set up that state first, then call the manager.
 */
#include "client/gui/NOkMessageBox.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = NSceneStage;

// The map's manager over the fixture's chapter 1 (stages 1 to 3 in slots 1 to 3), progress at stage 1.
class AdventureManagerTest : public modestest::ModeServerTest {
protected:
    void SetUp() override {
        ModeServerTest::SetUp();
        // The fixture's three stages, filed under chapter 1 as adventure stages.
        testsupport::SetChapterOneAdventure(*m_Data, 3);
        m_Data->BuildStageInfo();
        m_User->SetStageDepth(NStageDepth::Adventure, 1, false);
        m_Manager = eng::SceneObject::Create("NAdventureManager")->AddComponent<NAdventureManager>();
    }
    // Gives an empty string when no box or no label exists, so an expected empty message also
    // covers no box being open.
    static std::string Message() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? std::string(NOkMessageBox::sm_ContentText->Text())
                   : std::string();
    }
    NAdventureManager* m_Manager = nullptr;
};

TEST_F(AdventureManagerTest, AStageOpensOnlyUpToOnePastTheProgress) {
    struct Case {
        int slot;
        int tried;
        std::string message;
    };
    // With progress at 1, slot 2 is 1 + 1 and opens, slot 3 is two past, and slot 7 lies beyond
    // the three stages.
    const Case cases[] = {
        {2, 2, ""},
        {3, 0, "Clear the chapter at Normal to open Epic."},
        {7, 0, "Clear the stage before to open this stage."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The box and the tried stage outlive a case, so both are reset; otherwise slot 7 could
        // pass on what slot 3 left.
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(1);
        m_Stage->TryGameData().SetTryStageData(nullptr);
        m_Manager->OpenStartAdventureGameDlg(1, c.slot);
        eng::testing::RunFrames(1);
        const auto& tried = m_Stage->TryGameData().TryStageData();
        // No tried stage reads as 0, an index none of the stages 1 to 3 has.
        EXPECT_EQ(tried ? tried->m_StageIndex : 0, c.tried);
        EXPECT_EQ(Message(), c.message);
    }
}

TEST_F(AdventureManagerTest, LeavingAfterABattleGoesToTheLobby) {
    m_Session->PushSceneStage(S::SceneStage_Game);
    m_Session->PushSceneStage(S::SceneStage_Aventure);
    m_Manager->ChangeToLobby();
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_Lobby);
}

TEST_F(AdventureManagerTest, LeavingGoesBackToTheScreenBeforeAndNothingHappensDuringTheFade) {
    m_Session->PushSceneStage(S::SceneStage_Lobby);
    m_Session->PushSceneStage(S::SceneStage_Hero);
    m_Session->PushSceneStage(S::SceneStage_Aventure);
    m_Manager->ChangeToLobby();
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_Hero);
    ASSERT_TRUE(NManagerBase::IsScreenFadePresent());
    // A second press while the screen fades pops nothing more.
    m_Session->SetToSceneStage(S::SceneStage_Shop);
    // Shop is not on the stack, so it serves as a marker: a handled press would replace it.
    m_Manager->ChangeToLobby();
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_Shop);
}

}  // namespace
