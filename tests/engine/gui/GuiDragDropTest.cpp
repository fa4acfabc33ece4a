/*
 * Drives touch drags of a GUI item between two containers and checks where it ends up and which
 * hooks ran. The fixture puts container A at x -200 and B at x 200 with the item at A's centre, so
 * a drag of 400 to the right ends at B's centre. JournalItem writes its hooks to the fixture's
 * journal, which is mostly compared whole, so a wrong order or an extra call fails too. In the
 * last test the drag carries a templated copy, whose hooks write to the same journal.
 */
#include "GuiFixture.h"
#include "engine/core/Templates.h"
#include "engine/gui/GuiDragDropContainer.h"
#include "engine/gui/GuiDragDropItem.h"
#include "engine/gui/GuiDragDropRoot.h"
#include "engine/gui/GuiDragDropSurface.h"
#include "engine/gui/GuiDump.h"
#include "engine/input/Input.h"

using namespace guitest;

namespace {

// Writes its steps to a journal, as a subclass of the kit's item would extend them.
class JournalItem : public eng::GuiDragDropItem {
public:
    explicit JournalItem(std::vector<std::string>* journal) : m_Journal(journal) {}
    // Runs on the new copy and receives the item it was made from, so the line names the original:
    // a drag of Item writes "clone<Item".
    void OnClone(eng::SceneObject& original) override { m_Journal->push_back("clone<" + original.Name()); }
    void OnDragDropStart() override {
        m_Journal->push_back("start:" + Owner().Name());
        GuiDragDropItem::OnDragDropStart();
    }
    void OnDragDropRelease(eng::SceneObject* surface) override {
        // A null surface means the item was let go over nothing and is written as "none". The line
        // goes in before the base class acts on the release.
        m_Journal->push_back("release:" + (surface ? surface->Name() : std::string("none")));
        GuiDragDropItem::OnDragDropRelease(surface);
    }

private:
    std::vector<std::string>* m_Journal;
};

class GuiDragDropTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        m_A = &Widget("A", &m_Panel->Owner(), -200, 0, 300, 300)->Owner();
        m_A->AddComponent<eng::GuiDragDropContainer>();
        m_B = &Widget("B", &m_Panel->Owner(), 200, 0, 300, 300)->Owner();
        m_B->AddComponent<eng::GuiDragDropContainer>();
        // Depth 5 puts the item above its container, which has depth 0, so a touch at A's centre
        // reaches the item.
        m_Item = Widget("Item", m_A, 0, 0, 100, 100, 5)->Owner().AddComponent<JournalItem>(&m_Journal);
        eng::testing::RunFrames(1);
    }

    std::vector<std::string> m_Journal;
    eng::SceneObject* m_A = nullptr;
    eng::SceneObject* m_B = nullptr;
    JournalItem* m_Item = nullptr;
};

TEST_F(GuiDragDropTest, ReleaseOverAContainerMovesTheItemThereElseBack) {
    struct Case {
        const char* name;
        eng::Vector2 drag;
        const char* parent;
        const char* release;
    };
    // From A's centre, 400 to the right gives x = -200 + 400 = 200, the centre of B; 300 upwards
    // passes A's top edge at 150 and meets no container.
    const Case cases[] = {
        {"onto the other container", {400.0f, 0.0f}, "B", "release:B"},
        {"onto nothing", {0.0f, 300.0f}, "A", "release:none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the item under B, while the path Panel/A/Item needs it under A.
        m_Item->Owner().SetParent(m_A, false);
        m_Item->Owner().SetLocalPosition({0.0f, 0.0f, 0.0f});
        m_Journal.clear();
        ASSERT_TRUE(eng::testing::DragWidget("Panel/A/Item", c.drag));
        EXPECT_EQ(m_Item->Owner().Parent()->Name(), c.parent);
        EXPECT_EQ(m_Journal, (std::vector<std::string>{"start:Item", c.release}));
        EXPECT_FALSE(m_Item->IsDragging());
        // The item followed the finger and takes touches again.
        eng::Vector3 world = m_Item->Owner().Position();
        // The drag began at A's local origin, so the drag vector is also the end point in A's
        // space. This holds for the drop onto nothing too: the item gets A back as its parent but
        // stays where it was let go.
        eng::Vector3 expected = m_A->TransformPoint({c.drag.x, c.drag.y, 0.0f});
        EXPECT_NEAR(world.x, expected.x, 1e-3f);
        EXPECT_NEAR(world.y, expected.y, 1e-3f);
        EXPECT_TRUE(m_Item->Owner().GetComponent<eng::GuiWidget>()->HasCollider());
    }
}

TEST_F(GuiDragDropTest, RestrictionDecidesWhichDragsPickTheItemUp) {
    using R = eng::GuiDragDropItem::Restriction;
    struct Case {
        R restriction;
        bool interactable;
        eng::Vector2 drag;
        bool picked;
    };
    // The larger part of the drag decides: (400, 30) counts as horizontal and (20, 200) as
    // vertical. PressAndHold refuses a finger that moves off at once.
    const Case cases[] = {
        {R::Horizontal, true, {0.0f, 200.0f}, false}, {R::Horizontal, true, {400.0f, 30.0f}, true},
        {R::Vertical, true, {400.0f, 30.0f}, false},  {R::Vertical, true, {20.0f, 200.0f}, true},
        {R::None, false, {400.0f, 0.0f}, false},      {R::PressAndHold, true, {400.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.restriction));
        m_Item->SetRestriction(c.restriction);
        m_Item->SetInteractable(c.interactable);
        m_Item->Owner().SetParent(m_A, false);
        m_Item->Owner().SetLocalPosition({0.0f, 0.0f, 0.0f});
        m_Journal.clear();
        // True here only says the gesture was carried out; it is expected for refused drags as
        // well, so the journal and the position tell whether the item was picked up.
        ASSERT_TRUE(eng::testing::DragWidget("Panel/A/Item", c.drag));
        EXPECT_EQ(!m_Journal.empty(), c.picked);
        // The position is relative to the parent after the drag. A drag of (400, 30) ends under B
        // at (0, 30), so the 30 is what keeps it different from zero; a plain (400, 0) would read
        // as unmoved.
        EXPECT_EQ(m_Item->Owner().LocalPosition() != eng::Vector3(0.0f), c.picked);
    }
}

TEST_F(GuiDragDropTest, PressAndHoldPicksUpAfterTheDelay) {
    m_Item->SetRestriction(eng::GuiDragDropItem::Restriction::PressAndHold);
    m_Item->SetPressAndHoldDelay(0.5f);
    eng::Vector2 start;
    ASSERT_TRUE(eng::testing::WidgetScreenPoint("Panel/A/Item", start));
    eng::Input::TouchBegan(0, start);
    // No move has been sent yet, so the pick-up can come only from the time the finger rests on
    // the item.
    ASSERT_TRUE(eng::testing::RunUntil([this] { return m_Item->IsDragging(); }, 120));
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"start:Item"}));
    for (int i = 1; i <= 4; ++i) {
        eng::Input::TouchMoved(0, start + eng::Vector2(100.0f * static_cast<float>(i), 0.0f));
        eng::testing::RunFrames(1);
    }
    eng::Input::TouchEnded(0, start + eng::Vector2(400.0f, 0.0f));
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Item->Owner().Parent(), m_B);
}

TEST_F(GuiDragDropTest, CloneOnDragDragsACopyUnderTheDragRootAndDropsIt) {
    eng::SceneObject* dragRoot = Object("DragRoot", &m_Panel->Owner());
    dragRoot->AddComponent<eng::GuiDragDropRoot>();
    // The builder captures the fixture so that the copy writes to the same journal as the
    // original. The copy is later found by the last part of this path, DragCopy.
    eng::Templates::Register("Resources/UI/DragCopy", [this](eng::SceneObject& root) {
        root.AddComponent<eng::GuiWidget>()->SetCollider(true);
        root.AddComponent<JournalItem>(&m_Journal);
    });
    std::vector<std::string> drops;
    auto* surface = m_B->AddComponent<eng::GuiDragDropSurface>();
    surface->onDrop.emplace_back([&drops] { drops.push_back(eng::GuiDragDropSurface::Dropped()->Name()); });
    m_Item->SetCloneOnDrag(true);
    m_Item->SetCloneTemplate("Resources/UI/DragCopy");

    eng::Vector2 start;
    ASSERT_TRUE(eng::testing::WidgetScreenPoint("Panel/A/Item", start));
    eng::Input::TouchBegan(0, start);
    eng::testing::RunFrames(1);
    for (int i = 1; i <= 4; ++i) {
        eng::Input::TouchMoved(0, start + eng::Vector2(100.0f * static_cast<float>(i), 0.0f));
        eng::testing::RunFrames(1);
    }
    // Looked up while the finger is still down, because the copy is gone once the frame of the
    // release has ended.
    eng::SceneObject* copy = dragRoot->FindChild("DragCopy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Layer(), kGuiLayer);
    EXPECT_TRUE(copy->GetComponent<eng::GuiDragDropItem>()->IsDragCopy());
    EXPECT_NE(eng::GuiDump::Tree(*copy).find("[dragdrop] restriction=none clone=false dragging=true"),
              std::string::npos);
    eng::Input::TouchEnded(0, start + eng::Vector2(400.0f, 0.0f));
    eng::testing::RunFrames(1);

    // The copy learns of its original before its own drag starts. There is no "start:Item": the
    // original is never dragged, which is why it still sits at A's origin below.
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"clone<Item", "start:DragCopy", "release:B"}));
    EXPECT_EQ(drops, (std::vector<std::string>{"DragCopy"}));
    EXPECT_EQ(dragRoot->ChildCount(), 0);  // the copy is gone at the end of the frame
    EXPECT_EQ(m_Item->Owner().Parent(), m_A);
    EXPECT_EQ(m_Item->Owner().LocalPosition(), eng::Vector3(0.0f));
}

}  // namespace
