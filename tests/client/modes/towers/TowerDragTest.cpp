// The tower select scene's drag area: a vertical drag moves eye and look-at within the height limits, and
// waits while the camera moves to a floor.
#include "client/app/NMainCamera.h"
#include "client/modes/towers/NInfiniteSelectDragGui.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "tests/support/FrameTest.h"

namespace {

class TowerDragTest : public testsupport::FrameTest {};

TEST_F(TowerDragTest, AVerticalDragMovesTheCameraWithinItsLimits) {
    auto* manager = eng::SceneObject::Create("Select")->AddComponent<NInfiniteSelectManager>();
    auto* camera = eng::SceneObject::Create("Camera")->AddComponent<NMainCamera>();
    manager->m_MainCamera = eng::Ref<NMainCamera>(camera);
    manager->m_CamHeightMinMax = {0.0f, 100.0f};
    auto* drag = eng::SceneObject::Create("Drag")->AddComponent<NInfiniteSelectDragGui>();
    camera->SetCameraIdle(false);
    camera->SetCamPos({0.0f, 50.0f, -10.0f});
    camera->SetCamTarPos({0.0f, 40.0f, 0.0f});
    drag->OnDrag({0.0f, 100.0f});
    EXPECT_FLOAT_EQ(camera->CamPos().y, 20.0f);
    EXPECT_FLOAT_EQ(camera->CamTarPos().y, 10.0f);
    EXPECT_FLOAT_EQ(camera->CamPos().z, -10.0f);
    drag->OnDrag({0.0f, 100.0f});
    EXPECT_FLOAT_EQ(camera->CamPos().y, 0.0f);
    EXPECT_FLOAT_EQ(camera->CamTarPos().y, 0.0f);

    // A move to a floor running: ignored.
    camera->SetCameraMove({0.0f, 80.0f, -10.0f}, {0.0f, 70.0f, 0.0f}, false, 0.0f);
    const float before = camera->CamPos().y;
    drag->OnDrag({0.0f, -50.0f});
    EXPECT_FLOAT_EQ(camera->CamPos().y, before);
}

}  // namespace
