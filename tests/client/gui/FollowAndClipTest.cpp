/*
 * Runs two GUI helpers on live scene objects: an effect that takes its place and turn from a node
 * under a target, and a model that passes its panel's clip rectangle to its own material. The
 * fixture builds the unit and the effect. The follow tests set the effect's public fields first
 * and call SetAttachObj last, so that the call sees them. The clipping test builds a panel and a
 * model for each case and reads the material after one frame.
 */
#include "client/gui/NAttachParent.h"
#include "client/gui/NGuiClippedModel.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPanel.h"
#include "engine/math/Quaternion.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "tests/support/ClientTest.h"

#include <memory>

namespace {

// A unit standing at height 1 with two mount points, and an effect that follows it.
class FollowAndClipTest : public testsupport::ClientTest {
protected:
    eng::SceneObject* m_Unit = nullptr;
    NAttachParent* m_Effect = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        m_Unit = eng::SceneObject::Create("Unit");
        m_Unit->SetPosition({2.0f, 1.0f, 3.0f});
        eng::SceneObject* hand = eng::SceneObject::Create("Hand", m_Unit);
        hand->SetLocalPosition({1.0f, 2.0f, 0.0f});
        // The quarter turn serves two checks: the rotation test reads it back as 90 degrees, and
        // the position test shows that the offset is added along world axes, not along the turned
        // hand's.
        hand->SetLocalRotation(eng::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        eng::SceneObject::Create("Head", m_Unit)->SetLocalPosition({0.0f, 3.0f, 0.0f});
        m_Effect = eng::SceneObject::Create("Effect")->AddComponent<NAttachParent>();
        m_Effect->m_AttachPos = true;
    }
    static void ExpectNear(const eng::Vector3& a, const eng::Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
};

// The unit is neither turned nor scaled, so world places are plain sums. Hand: (2, 1, 3) + (1, 2,
// 0) + offset (0.5, 1, 0) = (3.5, 4, 3). Head would come to (2.5, 5, 3), but with the height
// locked y is 1. An empty name in the list is passed over, an empty list means the unit itself,
// and a list without a match leaves no node.
TEST_F(FollowAndClipTest, EffectFollowsTheFirstListedNodeOrTheObjectAndCanKeepTheGroundHeight) {
    struct Case {
        const char* name;
        std::vector<std::string> nodes;
        bool lockY;
        const char* node;
        eng::Vector3 position;
    };
    for (const Case& c : {Case{"first listed wins", {"", "Hand", "Head"}, false, "Hand", {3.5f, 4.0f, 3.0f}},
                          Case{"ground height", {"Head"}, true, "Head", {2.5f, 1.0f, 3.0f}},
                          Case{"no names", {}, false, "Unit", {2.5f, 2.0f, 3.0f}},
                          Case{"no match stays put", {"Tail"}, false, "", {0.0f, 0.0f, 0.0f}}}) {
        SCOPED_TRACE(c.name);
        // The cases share one effect, so it goes back to the origin first; otherwise the case
        // without a match would show the place left by the case before it.
        m_Effect->Owner().SetPosition(eng::Vector3(0.0f));
        m_Effect->m_AttachNodeNameList = c.nodes;
        m_Effect->m_LockYPos = c.lockY;
        m_Effect->m_Offset = {0.5f, 1.0f, 0.0f};
        m_Effect->SetAttachObj(m_Unit);
        EXPECT_EQ(m_Effect->AttachNode() ? m_Effect->AttachNode()->Name() : std::string(), c.node);
        ExpectNear(m_Effect->Owner().Position(), c.position);
    }
}

TEST_F(FollowAndClipTest, RotationFollowsTheNodeAndAMirroredEffectTurnsAround) {
    m_Effect->m_AttachRot = true;
    m_Effect->m_AttachNodeNameList = {"Hand"};
    m_Effect->SetAttachObj(m_Unit);
    EXPECT_NEAR(m_Effect->Owner().Rotation().EulerAngles().y, 90.0f, 1e-3f);

    NAttachParent* mirrored = eng::SceneObject::Create("Mirrored")->AddComponent<NAttachParent>();
    mirrored->Owner().SetLocalScale({-1.0f, 1.0f, 1.0f});
    // No node names are set here, and the turn of 180 degrees comes from the negative x scale: the
    // unit itself has no rotation to pass on.
    mirrored->SetAttachObj(m_Unit);
    EXPECT_NEAR(mirrored->Owner().LocalRotation().EulerAngles().y, 180.0f, 1e-3f);
    // Found once: later frames do not turn it again.
    eng::testing::RunFrames(2);
    EXPECT_NEAR(mirrored->Owner().LocalRotation().EulerAngles().y, 180.0f, 1e-3f);
}

// Sharpness is the region's size divided by the softness on each axis: 400 / 20 = 20 and 200 / 10
// = 20. A softness of 0 cannot be divided by and gives 1000 instead. With clipping off the model
// still gets its own material, but no panel values are written to it.
TEST_F(FollowAndClipTest, ClippedModelHandsThePanelsRectangleAndSharpnessToItsMaterial) {
    struct Case {
        const char* name;
        eng::GuiPanel::Clipping clipping;
        eng::Vector2 softness;
        bool set;
        eng::Vector2 sharpness;
    };
    for (const Case& c :
         {Case{"soft edges", eng::GuiPanel::Clipping::SoftClip, {20.0f, 10.0f}, true, {20.0f, 20.0f}},
          Case{"hard edges", eng::GuiPanel::Clipping::SoftClip, {0.0f, 0.0f}, true, {1000.0f, 1000.0f}},
          Case{"no clipping", eng::GuiPanel::Clipping::None, {4.0f, 4.0f}, false, {}}}) {
        SCOPED_TRACE(c.name);
        auto* panel = eng::SceneObject::Create("List")->AddComponent<eng::GuiPanel>();
        panel->SetClipping(c.clipping);
        panel->SetBaseClipRegion({100.0f, -50.0f, 400.0f, 200.0f});
        panel->SetClipSoftness(c.softness);
        // The model is never handed the panel; being a child of the panel's object is what links
        // the two.
        eng::SceneObject* model = eng::SceneObject::Create("Model", &panel->Owner());
        auto* renderer = model->AddComponent<eng::Renderer>();
        auto shared = std::make_shared<eng::Material>();
        renderer->SetSharedMaterial(shared);
        auto* clipped = model->AddComponent<NGuiClippedModel>();
        eng::testing::RunFrames(1);
        ASSERT_TRUE(clipped->_material);
        EXPECT_EQ(clipped->_material->HasProperty("_PanelSizeX"), c.set);
        EXPECT_EQ(clipped->_material->HasProperty("_PanelOffsetAndSharpness"), c.set);
        // The shared material is left alone.
        EXPECT_NE(clipped->_material, shared);
        EXPECT_FALSE(shared->HasProperty("_PanelSizeX"));
        if (!c.set) {
            continue;
        }
        const float width = clipped->_virtualScreenWidth;
        const float height = clipped->_virtualScreenHeight;
        // Both values below are divided by the screen size the component worked out, so a width of
        // zero has to stop the test here.
        ASSERT_GT(width, 0.0f);
        EXPECT_NEAR(clipped->_material->GetFloat("_PanelSizeX"), 400.0f / width, 1e-5f);
        EXPECT_NEAR(clipped->_material->GetFloat("_PanelSizeY"), 200.0f / height, 1e-5f);
        eng::Vector4 offset = clipped->_material->GetVector("_PanelOffsetAndSharpness");
        // The region is given as centre and size, while the material wants its left and lower
        // edges as a fraction of the screen. On a screen 1280 wide, x would be (640 + 100 - 200) /
        // 1280 = 0.421875.
        EXPECT_NEAR(offset.x, (width * 0.5f + 100.0f - 200.0f) / width, 1e-5f);
        EXPECT_NEAR(offset.y, (height * 0.5f - 50.0f - 100.0f) / height, 1e-5f);
        EXPECT_FLOAT_EQ(offset.z, c.sharpness.x);
        EXPECT_FLOAT_EQ(offset.w, c.sharpness.y);
    }
}

}  // namespace
