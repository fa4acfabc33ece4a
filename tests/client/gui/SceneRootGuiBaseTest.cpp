/*
 * Checks how a scene root registers itself, finds the GUI root above it and lifts its bottom
 * widgets on notched screens, and how panel hooks are reached by name. The fixture builds a screen
 * and hangs each root under its camera object, which gives the root a GUI root to find. The
 * registration and the notch flag are static, so TearDown puts both back. Roots do their lookup
 * and lifting once frames run, so tests fill in the lists and flags before that.
 */
#include "client/base/NConfigManager.h"
#include "client/gui/NPanelGuiBase.h"
#include "client/gui/NPanelHelpBaseGui.h"
#include "client/gui/NSceneRootGuiBase.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRoot.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Screen.h"
#include "tests/support/ClientTest.h"

#include <cmath>

namespace {

// Counts how often its object is switched on, which shows the lift's off-and-on.
class EnableCounter : public eng::Component {
public:
    // Adding the component to an active object already counts as one, so a widget that is never
    // toggled ends at 1 and one toggled once ends at 2.
    void OnEnable() override { ++m_Enables; }
    int m_Enables = 0;
};

class RefreshingPanel : public NPanelGuiBase {
public:
    void UpdatePanelGuiText() override { ++m_Refreshes; }
    int m_Refreshes = 0;
};

class SceneRootGuiBaseTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        // The camera object is found by name, so this depends on MakeScreen having built it.
        m_Camera = eng::World::Get().Find("UI Camera");
        ASSERT_NE(m_Camera, nullptr);
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        NConfigManager::sm_bIPhoneX = false;
        NSceneRootGuiBase::sm_BaseInstance.Reset();
        ClientTest::TearDown();
    }
    NSceneRootGuiBase* MakeRoot(const char* name) {
        eng::SceneObject* object = eng::SceneObject::Create(name, m_Camera);
        return object->AddComponent<NSceneRootGuiBase>();
    }
    // A bottom widget under the root, anchored to the camera's object when asked.
    eng::GuiWidget* AddBottom(NSceneRootGuiBase* root, bool anchored) {
        eng::SceneObject* object = eng::SceneObject::Create("Bottom", &root->Owner());
        // The counter is attached before the root's first frame, so it also sees the off-and-on of
        // the lift.
        object->AddComponent<EnableCounter>();
        eng::GuiWidget* widget = object->AddComponent<eng::GuiWidget>();
        if (anchored) {
            widget->BottomAnchor().target = eng::Ref<eng::SceneObject>(m_Camera);
            widget->BottomAnchor().absolute = 10.0f;
        }
        root->m_BottomList.emplace_back(widget);
        return widget;
    }
    eng::SceneObject* m_Camera = nullptr;
};

// Registration happens as soon as the component is added, before a frame runs, and a newer root
// replaces the older one.
TEST_F(SceneRootGuiBaseTest, TheLastRootRegistersAndAnyDestroyedRootClearsTheRegistration) {
    NSceneRootGuiBase* first = MakeRoot("First");
    EXPECT_EQ(NSceneRootGuiBase::sm_BaseInstance.Get(), first);
    NSceneRootGuiBase* second = MakeRoot("Second");
    EXPECT_EQ(NSceneRootGuiBase::sm_BaseInstance.Get(), second);
    eng::testing::RunFrames(1);
    // The first frame finds the GUI root above the screen.
    ASSERT_NE(first->UiRoot(), nullptr);
    EXPECT_EQ(first->UiRoot(), m_Camera->GetComponentInParent<eng::GuiRoot>(true));

    // The older root's end clears the newer one's registration too.
    eng::World::Destroy(&first->Owner());
    // Destroy takes effect as frames run, unlike DestroyImmediate, so the registration is checked
    // after one frame.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NSceneRootGuiBase::sm_BaseInstance);
}

TEST_F(SceneRootGuiBaseTest, BottomWidgetsAreLiftedOnceAndOnlyOnNotchedScreens) {
    // The lift is a twentieth of the screen height, rounded down: a height of 1010 gives 50, and
    // an anchor offset of 10 becomes 60.
    const float lift = std::floor(static_cast<float>(eng::Screen::Height()) * 0.05f);
    struct Case {
        bool notched;
        bool anchored;
        float offset;
        int enables;
    };
    // An unanchored widget on a notched screen is still switched off and on, but its offset stays
    // at 0.
    for (const Case& c :
         {Case{false, true, 10.0f, 1}, Case{true, true, 10.0f + lift, 2}, Case{true, false, 0.0f, 2}}) {
        SCOPED_TRACE(testing::Message() << "notched " << c.notched << " anchored " << c.anchored);
        // The flag must be set before the root's first frames, when the lift is decided.
        NConfigManager::sm_bIPhoneX = c.notched;
        NSceneRootGuiBase* root = MakeRoot("Root");
        root->m_BottomList.emplace_back();  // an empty entry is skipped
        eng::GuiWidget* widget = AddBottom(root, c.anchored);
        // Three frames would add the lift three times if it were repeated; the expected offset
        // contains it once.
        eng::testing::RunFrames(3);
        EXPECT_EQ(widget->BottomAnchor().absolute, c.offset);
        EXPECT_EQ(widget->Owner().GetComponent<EnableCounter>()->m_Enables, c.enables);
        EXPECT_TRUE(widget->Owner().ActiveSelf());
        eng::World::DestroyImmediate(&root->Owner());
    }
}

// The call by name must reach the derived panel's override, which the refresh count shows. The
// help panel accepts a message while it has no label and shows the next one after a label is set.
TEST_F(SceneRootGuiBaseTest, PanelHooksAnswerByName) {
    eng::SceneObject* object = eng::SceneObject::Create("Panel", m_Camera);
    auto* panel = object->AddComponent<RefreshingPanel>();
    EXPECT_TRUE(panel->CallOperation("UpdatePanelGuiText"));
    EXPECT_EQ(panel->m_Refreshes, 1);

    auto* help = object->AddComponent<NPanelHelpBaseGui>();
    help->UpdateMessage("ignored without a label");
    help->m_lbHeltMessage =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Label", object)->AddComponent<eng::GuiLabel>());
    help->UpdateMessage("Hold to see the skill");
    EXPECT_EQ(help->m_lbHeltMessage->Text(), "Hold to see the skill");
}

}  // namespace
