// The story scene's manager: the stage it enters and the one it leaves for, and its camera moves.
#include "client/app/NMainCamera.h"
#include "client/modes/story/NStoryManager.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <string>
#include <vector>

namespace {

using S = NSceneStage;

// Drives the story manager through a scene entry, a leave and its camera moves, and reads the
// results from the session and the camera's destinations. Enter lays down the visited stages first
// and creates the manager afterwards, because the manager takes the stage it came from out of the
// session as it starts. The list must not be empty, since its last entry becomes the current
// stage.
class StoryManagerTest : public modestest::ModeServerTest {
public:
    NStoryManager* Enter(const std::vector<S>& before) {
        for (S stage : before) {
            m_Session->PushSceneStage(stage);
        }
        m_Session->SetCurrentStage(before.back());
        auto* manager = eng::SceneObject::Create("StoryManager")->AddComponent<NStoryManager>();
        eng::testing::RunFrames(1);
        return manager;
    }
};

struct BackCase {
    const char* name;
    std::vector<S> before;
    // The stage the session must be heading for after the manager is told to leave.
    S back;
};

// One scene per case: a scene change that cannot load recovers a frame later and would reach the next.
class StoryManagerBackTest : public StoryManagerTest, public testing::WithParamInterface<BackCase> {};

TEST_P(StoryManagerBackTest, EnteringRecordsTheStoryStageAndLeavingGoesBackUnlessABattleCameBefore) {
    const BackCase& c = GetParam();
    NStoryManager* manager = Enter(c.before);
    EXPECT_EQ(m_Session->CurrentStage(), S::SceneStage_Story);
    EXPECT_EQ(m_Session->ToSceneStage(), c.before.back());
    manager->ChangePreStage();
    EXPECT_EQ(m_Session->ToSceneStage(), c.back);
    // While the fade runs a second press changes nothing.
    ASSERT_TRUE(NManagerBase::IsScreenFadePresent());
    // Hero is a marker that no case leaves for, so a second press that still acted would overwrite
    // it and show.
    m_Session->SetToSceneStage(S::SceneStage_Hero);
    manager->ChangePreStage();
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_Hero);
}

// In the battle case the last stage is Game, yet leaving must skip it and go to the Lobby below
// it.
INSTANTIATE_TEST_SUITE_P(
    Stacks, StoryManagerBackTest,
    testing::Values(BackCase{"lobby", {S::SceneStage_Lobby}, S::SceneStage_Lobby},
                    BackCase{"map", {S::SceneStage_Lobby, S::SceneStage_Aventure}, S::SceneStage_Aventure},
                    BackCase{"battle", {S::SceneStage_Lobby, S::SceneStage_Game}, S::SceneStage_Lobby}),
    [](const testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST_F(StoryManagerTest, ZoomingOutAndInReturnsToTheLastStageAndStartsAtTheOrigin) {
    NStoryManager* manager = Enter({S::SceneStage_Lobby});
    NMainCamera* camera = eng::SceneObject::Create("Camera")->AddComponent<NMainCamera>();
    manager->m_MainCamera = eng::Ref<NMainCamera>(camera);

    // False zooms in and true zooms out. Before the first CameraZoomIn the remembered position is
    // zero, so the camera's destination is the bare zoom-in offset.
    manager->CameraZoomInOut(false);
    EXPECT_EQ(camera->CamTarMoveDestPos(), eng::Vector3(0.0f)) << "no stage yet: the origin";
    EXPECT_EQ(camera->CamMoveDestPos(), manager->m_ZoomInOffset);

    const eng::Vector3 stage{4.0f, 0.0f, 2.0f};
    manager->CameraZoomIn(stage);
    manager->CameraZoomInOut(true);
    EXPECT_EQ(camera->CamMoveDestPos(), manager->m_ZoomOutOffset);
    // Zooming out aims at a fixed point and must not overwrite the remembered stage, which the
    // next zoom in needs.
    EXPECT_EQ(camera->CamTarMoveDestPos(), eng::Vector3(0.0f, 0.0f, -3.0f));
    manager->CameraZoomInOut(false);
    EXPECT_EQ(camera->CamTarMoveDestPos(), stage);
    // The offset is added to the stage, so the camera heads for (4, 0, 2) plus the zoom-in offset.
    EXPECT_EQ(camera->CamMoveDestPos(), stage + manager->m_ZoomInOffset);

    // Without a camera only the target is kept.
    manager->m_MainCamera.Reset();
    manager->CameraZoomIn(eng::Vector3(1.0f));
    EXPECT_EQ(manager->m_LastZoomInSrcPos, eng::Vector3(1.0f));
}

}  // namespace
