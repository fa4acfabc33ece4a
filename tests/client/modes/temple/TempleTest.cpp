// The temple occupation store and the temple scene's way back.
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/modes/NTempleInven.h"
#include "client/modes/temple/NSceneTempleRootGui.h"
#include "client/modes/temple/NTempleManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/ModeServerFixture.h"

namespace {

// Tests the temple occupation store and the way through the temple scene. The first test fills the
// store by chapter, changes single records, then lets a chapter answer arrive through the session
// and ends with a clear. The second builds the manager and the root screen by hand and follows the
// session's stages from the adventure to the temple and back.
class TempleTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        m_Temples = eng::SceneObject::Create("Temples")->AddComponent<NTempleInven>();
    }
    NTempleInven* m_Temples = nullptr;
};

TEST_F(TempleTest, OccupationIsFoundChapterByChapterAndAChapterStoredTwiceKeepsTheLaterEntry) {
    EXPECT_EQ(m_Temples->GetStageOccupationInfo(3), nullptr) << "no chapter entries";
    // Stage 3 is in both chapters, and chapter 2 is stored first. Getting 70 rather than 10 shows
    // that the search follows chapter numbers, not the order of storing.
    m_Temples->SetStageOccupationInfoArray(2, {{5, 40, true}, {3, 10, false}});
    m_Temples->SetStageOccupationInfoArray(1, {{3, 70, false}});
    ASSERT_NE(m_Temples->GetStageOccupationInfo(3), nullptr);
    EXPECT_EQ(m_Temples->GetStageOccupationInfo(3)->occupation, 70) << "chapter 1 comes first";

    struct Case {
        const char* name;
        int chapter;
        int stage;
        int stage5Occupation;
    };
    // Only a record already held is changed: stage 5 goes from 40 to 90. An unknown stage or
    // chapter leaves it at 40.
    const Case cases[] = {
        {"held record", 2, 5, 90},
        {"stage missing from the chapter", 2, 8, 40},
        {"chapter missing", 4, 5, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storing chapter 2 anew puts stage 5 back to 40, so the 90 of the first case does not
        // carry over. The size of 2 shows that entries are replaced, not appended.
        m_Temples->SetStageOccupationInfoArray(2, {{5, 40, true}, {3, 10, false}});
        m_Temples->SetStageOccupationInfo(c.chapter, c.stage, 90);
        EXPECT_EQ(m_Temples->GetStageOccupationInfo(5)->occupation, c.stage5Occupation);
        EXPECT_EQ(m_Temples->GetStageOccupationInfoArray(2)->size(), 2u);
    }

    // The chapter information answer files an empty entry, replacing the earlier one; no answer files none.
    m_Temples->AddAdventureOccupationInfo(3, nullptr);
    EXPECT_FALSE(m_Temples->ExistOccupationInfo(3));
    ASSERT_TRUE(Run(m_Session->Process_AdventureOccupationInfo(1, 2)));
    ASSERT_TRUE(m_Temples->ExistOccupationInfo(2));
    // An empty entry still exists, unlike a missing one. Stage 5 is now found nowhere, as chapter
    // 1 holds only stage 3.
    EXPECT_TRUE(m_Temples->GetStageOccupationInfoArray(2)->empty());
    EXPECT_EQ(m_Temples->GetStageOccupationInfo(5), nullptr);
    m_Temples->Clear();
    EXPECT_FALSE(m_Temples->ExistOccupationInfo(1));
}

TEST_F(TempleTest, LeavingTheTempleReturnsToTheStageBelowItAndRecoveryIsComingSoon) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Aventure);
    // The adventure has to lie on the stack before the temple opens, since that is where the back
    // button leads.
    m_Session->PushSceneStage(NSceneStage::SceneStage_Aventure);
    auto* manager = eng::SceneObject::Create("TempleManager")->AddComponent<NTempleManager>();
    // The session path is set before the first frames run, after which the temple is expected to
    // be the current stage.
    manager->m_SessionPath = NClientContent::kSessionPath;
    auto* root = eng::SceneObject::Create("TempleRoot")->AddComponent<NSceneTempleRootGui>();
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_Temple);
    root->OnClick_RecoveryAll();
    ASSERT_NE(NOkMessageBox::sm_ContentText.Get(), nullptr);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), NUtil::Localize("Message_Common_ComingSoon"));
    root->OnClick_Back();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Aventure);
}

}  // namespace
