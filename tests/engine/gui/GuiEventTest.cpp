/*
 * Checks which widget a screen point hits and which GUI events a touch or mouse gesture sends, in
 * what order and to whom. Tests place widgets under the fixture's panel, attach an EventRecorder
 * through Record, feed input at pixels and run a frame before they read the journal. Recorders on
 * several objects share that journal, so the order between a dragged item and the slot under it
 * can be compared too. Hit tests skip the events and call GuiCamera::Raycast directly, then read
 * LastHitObject.
 */
#include "GuiFixture.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

using namespace guitest;
using eng::Input;

namespace {

class GuiEventTest : public GuiTest {
protected:
    std::vector<std::string> m_Journal;
    // The recorder keeps a pointer to the fixture's journal, so clearing the journal between steps
    // leaves the recorder in place.
    void Record(eng::SceneObject* object) { object->AddComponent<EventRecorder>(&m_Journal); }
};

TEST_F(GuiEventTest, HitTestFollowsPanelDepthThenWidgetDepthAndClipping) {
    struct Case {
        const char* name;
        int backDepth;
        int frontDepth;
        int frontPanelDepth;
        bool clipFront;
        const char* expected;
    };
    // Back lies in the fixture's panel and Front in a panel of its own. At panel depth 0 the two
    // widget depths are compared as if they shared one panel; at 1 or -1 the panel depth settles
    // it, even for widget depth 0 against 9.
    const Case cases[] = {
        {"widget depth decides within a panel", 5, 1, 0, false, "Back"},
        {"higher widget depth wins", 1, 5, 0, false, "Front"},
        {"a deeper panel wins over widget depth", 9, 0, 1, false, "Front"},
        {"a shallower panel loses", 0, 9, -1, false, "Back"},
        {"clipped away widgets are not hit", 0, 9, 1, true, "Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* frontPanelObject = Object("FrontPanel", m_CameraObject);
        auto* frontPanel = frontPanelObject->AddComponent<eng::GuiPanel>();
        frontPanel->SetDepth(c.frontPanelDepth);
        if (c.clipFront) {
            frontPanel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
            // The region is centred at x 300 and 100 wide, so it covers 250 to 350, while Front
            // itself covers -50 to 50 and is cut away whole.
            frontPanel->SetBaseClipRegion({300.0f, 0.0f, 100.0f, 100.0f});  // far right of the point
        }
        auto* back = Widget("Back", &m_Panel->Owner(), 0, 0, 200, 200, c.backDepth);
        auto* front = Widget("Front", frontPanelObject, 0, 0, 100, 100, c.frontDepth);
        // The point (10, 10) lies inside both widgets, so depth and clipping alone decide. No
        // frame has run since they were created; new widgets can be hit at once.
        ASSERT_TRUE(eng::GuiCamera::Raycast(Pixel(10, 10)));
        EXPECT_EQ(eng::GuiCamera::LastHitObject()->Name(), c.expected);
        // Each case builds objects of the same names, so the old ones must be gone before the next
        // raycast.
        eng::World::DestroyImmediate(&back->Owner());
        eng::World::DestroyImmediate(&front->Owner());
        eng::World::DestroyImmediate(frontPanelObject);
    }
}

TEST_F(GuiEventTest, MissesOutsideWidgetsAndIgnoresWidgetsWithoutColliderOrInactive) {
    // Plain and Hidden both lie above Target at the same place. If either took part in the hit
    // test, it would win over depth 1.
    Widget("Plain", &m_Panel->Owner(), 0, 0, 100, 100, 5, false);
    auto* hidden = Widget("Hidden", &m_Panel->Owner(), 0, 0, 100, 100, 6);
    hidden->Owner().SetActive(false);
    Widget("Target", &m_Panel->Owner(), 0, 0, 100, 100, 1);
    ASSERT_TRUE(eng::GuiCamera::Raycast(Pixel(0, 0)));
    EXPECT_EQ(eng::GuiCamera::LastHitObject()->Name(), "Target");
    // The widgets reach 50 from the centre, so 60 is a miss, and a miss also clears the last hit
    // object.
    EXPECT_FALSE(eng::GuiCamera::Raycast(Pixel(60, 0)));
    EXPECT_EQ(eng::GuiCamera::LastHitObject(), nullptr);
}

TEST_F(GuiEventTest, HitTestFollowsMovedWidgetsAfterAFrame) {
    auto* widget = Widget("Moving", &m_Panel->Owner(), 0, 0, 50, 50);
    EXPECT_TRUE(eng::GuiCamera::Raycast(Pixel(0, 0)));
    widget->Owner().SetLocalPosition({300.0f, 0.0f, 0.0f});
    // The hit test sees the new position only after a frame has run; the widget then covers x 275
    // to 325.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(eng::GuiCamera::Raycast(Pixel(0, 0)));
    EXPECT_TRUE(eng::GuiCamera::Raycast(Pixel(300, 0)));
}

TEST_F(GuiEventTest, TapDeliversPressSelectReleaseClickInOrder) {
    auto* button = Widget("Button", &m_Panel->Owner(), 0, 0, 100, 100);
    Record(&button->Owner());
    Input::Tap(Pixel(0, 0));
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"Button:OnPress(1)", "Button:OnSelect(1)",
                                                   "Button:OnPress(0)", "Button:OnClick"}));
    EXPECT_EQ(eng::GuiCamera::LastEventPosition(), Pixel(0, 0));
}

// A widget destroyed at once by its own press or click (a list rebuilt by the tap on its row) is told nothing
// more, and a tap on what stands in its place is no double click.
class DestroyedOn : public eng::Component, public eng::GuiEventListener {
public:
    explicit DestroyedOn(eng::GuiEventType type) : m_Type(type) {}
    void OnGuiEvent(const eng::GuiEvent& event) override {
        // Press events come twice, with state true on touch and false on release. For the Press
        // type only the release destroys the widget, just before its click would be due; for other
        // types the state does not matter.
        if (event.type == m_Type && (m_Type != eng::GuiEventType::Press || !event.state)) {
            // This destroys the component along with its owner, so no member may be touched
            // afterwards.
            eng::World::DestroyImmediate(&Owner());
        }
    }

private:
    eng::GuiEventType m_Type;
};

TEST_F(GuiEventTest, AWidgetItsOwnTapDestroysIsToldNothingMore) {
    for (const eng::GuiEventType type : {eng::GuiEventType::Press, eng::GuiEventType::Click}) {
        SCOPED_TRACE(eng::GuiEventName(type));
        auto* row = Widget("Row", &m_Panel->Owner(), 0, 0, 100, 100);
        row->Owner().AddComponent<DestroyedOn>(type);
        Input::Tap(Pixel(0, 0));
        eng::testing::RunFrames(1);
        // The second widget takes the name and place of the destroyed one and is the only one
        // recorded. Had the first tap still counted, this tap would add an OnDoubleClick line.
        auto* again = Widget("Row", &m_Panel->Owner(), 0, 0, 100, 100);
        Record(&again->Owner());
        Input::Tap(Pixel(0, 0));
        eng::testing::RunFrames(1);
        EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "Row:OnClick"), 1);
        EXPECT_EQ(std::count(m_Journal.begin(), m_Journal.end(), "Row:OnDoubleClick"), 0);
        eng::World::DestroyImmediate(&again->Owner());
        m_Journal.clear();
    }
}

TEST_F(GuiEventTest, ReleaseOutsideThePressedWidgetIsNoClick) {
    auto* button = Widget("Button", &m_Panel->Owner(), 0, 0, 100, 100);
    Record(&button->Owner());
    // The threshold lies above the 400 pixels moved, so no drag starts and the missing click is
    // due to the release outside the button alone.
    eng::GuiCamera::SetDragThreshold(1000.0f);
    Input::TouchBegan(0, Pixel(0, 0));
    Input::TouchEnded(0, Pixel(400, 0));
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Journal.back(), "Button:OnPress(0)");
}

TEST_F(GuiEventTest, DragSendsStartMovesEndThenDropOnTheSurfaceAndNoClick) {
    auto* item = Widget("Item", &m_Panel->Owner(), 0, 0, 100, 100, 2);
    auto* slot = Widget("Slot", &m_Panel->Owner(), 300, 0, 100, 100, 1);
    Record(&item->Owner());
    Record(&slot->Owner());
    Input::TouchBegan(0, Pixel(0, 0));
    Input::TouchMoved(0, Pixel(5, 0));    // below the threshold
    Input::TouchMoved(0, Pixel(150, 0));  // starts the drag
    Input::TouchMoved(0, Pixel(300, 0));  // over the slot
    Input::TouchEnded(0, Pixel(300, 0));
    eng::testing::RunFrames(1);
    // The move to 5 leaves no line. At 150 the drag starts and moves over nothing, since the slot
    // begins at 250; at 300 the slot hears OnDragOver before the item's next OnDrag. The release
    // gives drag end, drop and OnPress(0), with no OnClick after it.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"Item:OnPress(1)", "Item:OnSelect(1)", "Item:OnDragStart",
                                                   "Item:OnDrag", "Slot:OnDragOver<Item", "Item:OnDrag",
                                                   "Item:OnDragEnd", "Slot:OnDrop<Item", "Item:OnPress(0)"}));
}

TEST_F(GuiEventTest, GenericHandlerHearsEveryEventAndDoubleClickFollowsAQuickSecondClick) {
    auto* button = Widget("Button", &m_Panel->Owner(), 0, 0, 100, 100);
    eng::SceneObject* manager = eng::SceneObject::Create("Manager");
    std::vector<std::string> generic;
    // The button has no recorder of its own, so its lines can arrive only through the generic
    // handler. They still begin with "Button" because the recorder writes the event's target, not
    // its owner.
    manager->AddComponent<EventRecorder>(&generic);
    eng::GuiCamera::SetGenericEventHandler(manager);
    Input::Tap(Pixel(0, 0));
    eng::testing::RunFrames(1);
    Input::Tap(Pixel(0, 0));
    eng::testing::RunFrames(1);
    // The second tap sends its ordinary click as well as the double click, hence two of one and
    // one of the other.
    EXPECT_EQ(std::count(generic.begin(), generic.end(), "Button:OnClick"), 2);
    EXPECT_EQ(std::count(generic.begin(), generic.end(), "Button:OnDoubleClick"), 1);
    (void)button;
}

TEST_F(GuiEventTest, TapWidgetAndSimulateClickReachTheWidgetByPath) {
    auto* button = Widget("Ok", &m_Panel->Owner(), 120, -40, 80, 40);
    Record(&button->Owner());
    // The full path from the root and the shorter Panel/Ok both find the widget; a path that
    // matches nothing returns false.
    EXPECT_TRUE(eng::testing::TapWidget("UI Root/UI Camera/Panel/Ok"));
    EXPECT_EQ(m_Journal.back(), "Ok:OnClick");
    m_Journal.clear();
    EXPECT_TRUE(eng::GuiCamera::SimulateClick("Panel/Ok"));
    EXPECT_EQ(m_Journal.back(), "Ok:OnClick");
    EXPECT_FALSE(eng::testing::TapWidget("Panel/Missing"));
}

TEST_F(GuiEventTest, MouseMoveHoversAndUnhovers) {
    auto* button = Widget("Button", &m_Panel->Owner(), 0, 0, 100, 100);
    Record(&button->Owner());
    Input::MouseMove(Pixel(0, 0));
    Input::MouseMove(Pixel(400, 0));
    // Both moves are delivered within one frame, each with its own hover change.
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"Button:OnHover(1)", "Button:OnHover(0)"}));
    EXPECT_EQ(eng::GuiCamera::HoveredObject(), nullptr);
}

}  // namespace
