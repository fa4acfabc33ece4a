/*
 * Checks that a deck slot tied to a 3D figure can be hit where it is drawn now, not where it stood
 * earlier. The fixture builds a deck under the GUI camera with a source slot holding a hero and a
 * target slot attached to the figure. Each test moves the figure, runs a frame so the slot can
 * follow, then drags from the source. The outcome is read from the target's pending hero.
 */
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NGuiDragDropItem.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Camera.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

namespace {

// The key ties two places together: the template registered in SetUp and the source's drag prefab
// must name the same path.
constexpr const char* kCopyPath = "test/DeckSlotFollowCopy";

// A deck screen over a 3D stage: a world camera looks along +z at a hero figure, and an empty deck slot's
// drop target follows that figure on the GUI; a second slot at the screen's left holds a hero to drag.
class DeckSlotFollowTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        NObjectTemplate::Register(kCopyPath, "", [](eng::SceneObject& object) {
            object.AddComponent<eng::GuiWidget>()->SetDimensions(40, 40);
            object.AddComponent<NUpdateCardInstInfo>();
            object.AddComponent<NGuiDragDropItem>();
        });
        NHeroManager* manager = MakeScreen<NHeroManager>();
        // Troops are edited on the hero stage: elsewhere a hero card's drag is switched off.
        NSession::sm_Session()->SetCurrentStage(NSceneStage::SceneStage_Hero);
        NCardTroopInven::Clear();
        eng::Camera* world = eng::SceneObject::Create("World Camera")->AddComponent<eng::Camera>();
        world->SetCullingMask(1u);
        m_Figure = eng::SceneObject::Create("Figure");
        m_Figure->SetPosition({0.0f, 0.0f, 10.0f});

        eng::SceneObject* camera = manager->UI_Cam();
        // The object names matter: Deck, Source and Target form the paths by which the tests look
        // the widgets up under the GUI camera.
        eng::SceneObject* deck = Child("Deck", camera);
        deck->AddComponent<eng::GuiPanel>();
        m_Hero = heroes::Card(5, 1001);
        NCardTroopInven::TroopDic().TroopJoin(m_Hero);
        NPlayerSelectGui* source = Slot("Source", deck);
        // The source is set well away from the deck's origin, where the target is created, so that
        // the two 80 by 80 colliders do not overlap.
        source->Owner().SetLocalPosition({-500.0f, -300.0f, 0.0f});
        source->SetSendCardInst(m_Hero);
        source->Owner().AddComponent<NGuiDragDropItem>()->m_DragItemPrefab = kCopyPath;
        m_Target = Slot("Target", deck);
        m_Target->SetDeckSlot(3);
        m_Target->m_AttachObj = m_Figure;
        // Both axes are followed, as the tests move the figure in x and in y.
        m_Target->m_AttachX = true;
        m_Target->m_AttachY = true;
        NSession::ClearPacket();
        // One frame places the target over the figure, so a test that reads its position first
        // gets a followed one.
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        // These three calls are static, so what they clear does not belong to the fixture and has
        // to be emptied here.
        NOkMessageBox::CloseMessageBox();
        NSession::ClearPacket();
        NCardTroopInven::Clear();
        ClientTest::TearDown();
    }
    static eng::SceneObject* Child(const char* name, eng::SceneObject* parent) {
        eng::SceneObject* object = eng::SceneObject::Create(name, parent);
        // The layer is copied down from the parent, starting at the GUI camera, so that each
        // widget is on the camera's own layer.
        object->SetLayer(parent->Layer());
        return object;
    }
    static NPlayerSelectGui* Slot(const char* name, eng::SceneObject* parent) {
        eng::SceneObject* object = Child(name, parent);
        auto* widget = object->AddComponent<eng::GuiWidget>();
        widget->SetDimensions(80, 80);
        widget->SetCollider(true);
        return object->AddComponent<NPlayerSelectGui>();
    }
    // Drags the source slot's hero to where the target is drawn now.
    bool DragOntoTarget() {
        eng::Vector2 from;
        eng::Vector2 to;
        // The drag is a relative movement from the source's point. If either point cannot be
        // found, the result is false and no drag is made.
        return eng::testing::WidgetScreenPoint("UI Root/UI Camera/Deck/Source", from) &&
               eng::testing::WidgetScreenPoint("UI Root/UI Camera/Deck/Target", to) &&
               eng::testing::DragWidget("UI Root/UI Camera/Deck/Source", to - from);
    }

    eng::SceneObject* m_Figure = nullptr;
    std::shared_ptr<NCardInstance> m_Hero;
    NPlayerSelectGui* m_Target = nullptr;
};

TEST_F(DeckSlotFollowTest, ADropLandsOnTheSlotWhereItFollowsTheFigureNow) {
    eng::Vector2 first;
    ASSERT_TRUE(eng::testing::WidgetScreenPoint("UI Root/UI Camera/Deck/Target", first));
    // The figure walks right; its slot follows it and the drop is hit-tested where the slot stands now.
    m_Figure->SetPosition({4.0f, 1.0f, 10.0f});
    eng::testing::RunFrames(1);
    eng::Vector2 moved;
    ASSERT_TRUE(eng::testing::WidgetScreenPoint("UI Root/UI Camera/Deck/Target", moved));
    // A move of 4 at depth 10 is a slope of 0.4 from the view axis. The check asks for a clear
    // shift to the right, not for an exact projection.
    EXPECT_GT(moved.x, first.x + 50.0f);
    ASSERT_TRUE(DragOntoTarget());
    EXPECT_EQ(m_Target->PendingCardInst(), m_Hero);
}

TEST_F(DeckSlotFollowTest, ADropWhereTheSlotStoodBeforeTheFigureMovedMissesIt) {
    eng::Vector2 from;
    eng::Vector2 old;
    // Both points are read before the figure moves, since the old target point cannot be looked up
    // afterwards.
    ASSERT_TRUE(eng::testing::WidgetScreenPoint("UI Root/UI Camera/Deck/Source", from));
    ASSERT_TRUE(eng::testing::WidgetScreenPoint("UI Root/UI Camera/Deck/Target", old));
    m_Figure->SetPosition({-4.0f, -1.0f, 10.0f});
    eng::testing::RunFrames(1);
    // The drag must succeed as a gesture; only then does the empty target below show that the drop
    // point missed.
    ASSERT_TRUE(eng::testing::DragWidget("UI Root/UI Camera/Deck/Source", old - from));
    EXPECT_EQ(m_Target->PendingCardInst(), nullptr);
}

}  // namespace
