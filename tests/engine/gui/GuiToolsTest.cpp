#include "GuiFixture.h"
#include "engine/core/Templates.h"
#include "engine/gui/GuiTools.h"

using namespace guitest;

namespace {

using GuiToolsTest = GuiTest;

TEST_F(GuiToolsTest, AddChildBuildsOnTheParentsLayerWithTheKitsPose) {
    eng::Templates::Register("Resources/UI/Row", [](eng::SceneObject& root) {
        root.SetLocalPosition({5.0f, 6.0f, 7.0f});
        root.SetLocalScale({2.0f, 2.0f, 2.0f});
        eng::SceneObject::Create("Label", &root);
    });
    eng::SceneObject* first = Object("First", &m_Panel->Owner());
    eng::SceneObject* row = eng::GuiTools::AddChild(&m_Panel->Owner(), "Resources/UI/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Parent(), &m_Panel->Owner());
    EXPECT_EQ(row->SiblingIndex(), first->SiblingIndex() + 1);
    EXPECT_EQ(row->Layer(), kGuiLayer);
    EXPECT_EQ(row->FindChild("Label")->Layer(), kGuiLayer);
    EXPECT_EQ(row->LocalPosition(), eng::Vector3(0.0f));
    EXPECT_EQ(row->LocalScale(), eng::Vector3(1.0f));
    EXPECT_EQ(eng::GuiTools::AddChild(&m_Panel->Owner(), "Resources/UI/Missing"), nullptr);
    EXPECT_EQ(eng::GuiTools::FindInParents<eng::GuiPanel>(row->FindChild("Label")), m_Panel);
}

TEST_F(GuiToolsTest, BringForwardRaisesPanelsOrElseWidgetsAboveTheRest) {
    auto* other = Object("Other", &m_Panel->Owner())->AddComponent<eng::GuiPanel>();
    other->SetDepth(7);
    eng::SceneObject* tip = Object("Tip", &m_Panel->Owner());
    auto* tipPanel = tip->AddComponent<eng::GuiPanel>();
    tipPanel->SetDepth(2);
    auto* inner = Object("Inner", tip)->AddComponent<eng::GuiPanel>();
    inner->SetDepth(3);
    EXPECT_EQ(eng::GuiTools::BringForward(*tip), 6);
    EXPECT_EQ(tipPanel->Depth(), 8);
    EXPECT_EQ(inner->Depth(), 9);
    EXPECT_EQ(eng::GuiTools::BringForward(*tip), 0);  // already in front

    auto* low = Widget("Low", &m_Panel->Owner(), 0, 0, 10, 10, 4);
    Widget("High", &m_Panel->Owner(), 0, 0, 10, 10, 6);
    EXPECT_EQ(eng::GuiTools::BringForward(low->Owner()), 3);
    EXPECT_EQ(low->Depth(), 7);
}

}  // namespace
