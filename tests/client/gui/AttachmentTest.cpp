/*
 * Puts a GUI overlay over a point in the 3D world and checks where it lands frame by frame. The
 * fixture wires two cameras, a unit with a child node and an overlay widget, and the tests then
 * change the unit or the overlay's fields and run frames so that the overlay can react. Expected
 * positions are computed through the same two cameras, so no screen coordinates are written into
 * the tests.
 */
#include "client/gui/NGuiAttachment.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Camera.h"
#include "tests/support/ClientTest.h"

namespace {

constexpr int kGuiLayer = 5;

// A perspective world camera at the origin looking along +z and an orthographic GUI camera of its own
// layer elsewhere, with a unit walking in front of the world camera.
class AttachmentTest : public testsupport::ClientTest {
protected:
    eng::Camera* m_World = nullptr;
    eng::Camera* m_Gui = nullptr;
    eng::SceneObject* m_Unit = nullptr;
    NGuiAttachment* m_Overlay = nullptr;
    eng::SceneObject* m_Frame = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        m_World = eng::SceneObject::Create("World Camera")->AddComponent<eng::Camera>();
        m_World->SetCullingMask(1u);
        eng::SceneObject* guiObject = eng::SceneObject::Create("Gui Camera");
        guiObject->SetPosition({100.0f, 0.0f, 0.0f});
        m_Gui = guiObject->AddComponent<eng::Camera>();
        m_Gui->SetOrthographic(true);
        m_Gui->SetCullingMask(1u << kGuiLayer);
        m_Unit = eng::SceneObject::Create("Unit");
        m_Unit->SetPosition({1.0f, 0.0f, 10.0f});
        eng::SceneObject::Create("Head", m_Unit)->SetLocalPosition({0.0f, 2.0f, 0.0f});
        eng::SceneObject* widget = eng::SceneObject::Create("Gauge");
        widget->SetLayer(kGuiLayer);
        m_Frame = eng::SceneObject::Create("Frame", widget);
        m_Overlay = widget->AddComponent<NGuiAttachment>();
        m_Overlay->m_AttachObj = m_Unit;
        // The first two names match no child of the unit, so the first test also shows that such
        // entries are passed over until one resolves.
        m_Overlay->m_AttachNodeNameList = {"", "Missing", "Head"};
        m_Overlay->m_AttachX = true;
        m_Overlay->m_AttachY = true;
        m_Overlay->m_RenderFrame = m_Frame;
    }

    // Goes from world to viewport through the world camera, then from viewport to world through
    // the GUI camera. The depth is dropped because the overlay is expected on the plane z = 0.
    eng::Vector3 Expected(const eng::Vector3& world) const {
        eng::Vector3 point = m_Gui->ViewportToWorldPoint(m_World->WorldToViewportPoint(world));
        return {point.x, point.y, 0.0f};
    }
    static void ExpectNear(const eng::Vector3& a, const eng::Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }
};

TEST_F(AttachmentTest, OverlayFollowsAMovingPointAndHidesBehindTheCamera) {
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Overlay->AttachNode()->Name(), "Head");
    // The unit at (1, 0, 10) plus the head's local offset (0, 2, 0) gives (1, 2, 10).
    ExpectNear(m_Overlay->Owner().Position(), Expected({1.0f, 2.0f, 10.0f}));
    for (float x : {-3.0f, 0.5f, 4.0f}) {
        m_Unit->SetPosition({x, 0.0f, 12.0f});
        eng::testing::RunFrames(1);
        ExpectNear(m_Overlay->Owner().Position(), Expected({x, 2.0f, 12.0f}));
        EXPECT_TRUE(m_Frame->ActiveSelf());
    }
    // Behind the camera the frame is hidden and the overlay keeps its last position exactly, hence
    // the comparison without a tolerance.
    const eng::Vector3 before = m_Overlay->Owner().Position();
    m_Unit->SetPosition({0.0f, 0.0f, -5.0f});
    eng::testing::RunFrames(1);
    EXPECT_FALSE(m_Frame->ActiveSelf());
    EXPECT_EQ(m_Overlay->Owner().Position(), before);
    m_Unit->SetPosition({0.0f, 0.0f, 5.0f});
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Frame->ActiveSelf());
}

TEST_F(AttachmentTest, DriftStartsAfterItsWaitOnRealTimeWhilePaused) {
    m_Overlay->m_AttachY = false;
    // With no names to look for, the unit itself becomes the attach node.
    m_Overlay->m_AttachNodeNameList.clear();
    m_Overlay->m_WaitTime = 0.3f;
    m_Overlay->m_Velocity = {0.0f, 10.0f, 0.0f};
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(1, 0.1f);
    const float start = m_Overlay->Owner().LocalPosition().y;
    // Together with the frame above this makes 0.3 s, the whole wait, and y must not have moved
    // yet.
    eng::testing::RunFrames(2, 0.1f);
    EXPECT_FLOAT_EQ(m_Overlay->Owner().LocalPosition().y, start);
    // Another 0.5 s at 10 units a second allows about 5 units of drift; asking for more than 2
    // leaves room for the frame on which it starts.
    eng::testing::RunFrames(5, 0.1f);
    EXPECT_GT(m_Overlay->Owner().LocalPosition().y, start + 2.0f);
    EXPECT_EQ(m_Overlay->AttachNode(), m_Unit);
    eng::Time::SetTimeScale(1.0f);
}

}  // namespace
