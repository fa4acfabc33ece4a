#include "client/base/NConfigManager.h"
#include "client/gui/NTimeViewListGui.h"
#include "client/gui/NToolTipGui.h"
#include "client/gui/NTooltip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace {

// A screen of 1280 x 720 GUI units with a 40-unit button that opens the tooltip.
class TooltipTest : public testsupport::ClientTest {
protected:
    eng::SceneObject* m_Button = nullptr;

    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
        ASSERT_NE(camera, nullptr);
        m_Button = eng::SceneObject::Create("Button", camera);
        m_Button->SetLayer(camera->Layer());
        m_Button->AddComponent<eng::GuiWidget>()->SetDimensions(40, 40);
        eng::testing::RunFrames(1);
    }
    void TearDown() override {
        NConfigManager::sm_bIPhoneX = false;
        ClientTest::TearDown();
    }

    NTooltip* Open(const eng::Vector3& at, bool touchDown = true) {
        m_Button->SetLocalPosition(at);
        NTooltip::OpenToolTip("Hit", m_Button, eng::Vector3(0.0f), touchDown);
        eng::testing::RunFrames(1);
        return NTooltip::sm_ToolTip ? NTooltip::sm_ToolTip->GetComponent<NTooltip>() : nullptr;
    }
};

TEST_F(TooltipTest, PanelStaysOnScreenNearEveryEdge) {
    struct Case {
        const char* name;
        eng::Vector3 at;
        eng::Vector2 expected;
    };
    // A short text is held at the smallest size, 360 x 100, so its half sizes are 180 and 50.
    for (const Case& c : {Case{"centre", {100.0f, 40.0f, 0.0f}, {100.0f, 40.0f}},
                          Case{"right", {620.0f, 0.0f, 0.0f}, {640.0f - 180.0f - 16.0f, 0.0f}},
                          Case{"left", {-620.0f, 0.0f, 0.0f}, {-640.0f + 180.0f + 16.0f, 0.0f}},
                          Case{"top", {0.0f, 350.0f, 0.0f}, {0.0f, 360.0f - 50.0f - 16.0f}},
                          Case{"bottom right", {630.0f, -355.0f, 0.0f}, {444.0f, -294.0f}}}) {
        SCOPED_TRACE(c.name);
        NTooltip* tooltip = Open(c.at);
        ASSERT_NE(tooltip, nullptr);
        EXPECT_EQ(tooltip->background->Width(), 376);
        EXPECT_EQ(tooltip->background->Height(), 108);
        EXPECT_NEAR(tooltip->Owner().LocalPosition().x, c.expected.x, 1.0f);
        EXPECT_NEAR(tooltip->Owner().LocalPosition().y, c.expected.y, 1.0f);
    }
}

TEST_F(TooltipTest, NotchedScreensLeaveLessRoomAcross) {
    NConfigManager::sm_bIPhoneX = true;
    NTooltip* tooltip = Open({620.0f, 0.0f, 0.0f});
    ASSERT_NE(tooltip, nullptr);
    // 1280 - floor(89.6) = 1191 pixels give ceil(1191) units of width.
    EXPECT_NEAR(tooltip->Owner().LocalPosition().x, 1191.0f / 2.0f - 180.0f - 16.0f, 1.0f);
}

TEST_F(TooltipTest, OneOpenAtATimeAndATouchClosesIt) {
    Open({0.0f, 0.0f, 0.0f});
    eng::Ref<eng::SceneObject> first = NTooltip::sm_ToolTip;
    Open({10.0f, 0.0f, 0.0f}, false);
    EXPECT_FALSE(first);
    ASSERT_TRUE(NTooltip::sm_ToolTip);
    eng::Input::Tap({100.0f, 100.0f});
    eng::testing::RunFrames(2);
    EXPECT_TRUE(NTooltip::sm_ToolTip);

    Open({0.0f, 0.0f, 0.0f}, true);
    eng::Input::Tap({100.0f, 100.0f});
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NTooltip::sm_ToolTip);
}

TEST_F(TooltipTest, TheTapWhoseClickOpensItLeavesItOpenAndTheNextTouchClosesIt) {
    // Two skill buttons: a tap's touch begins and ends in one frame, and its click opens the tooltip.
    eng::SceneObject* second = eng::SceneObject::Create("Second", m_Button->Parent());
    second->SetLayer(m_Button->Layer());
    second->SetLocalPosition({200.0f, 0.0f, 0.0f});
    second->AddComponent<eng::GuiWidget>()->SetDimensions(40, 40);
    for (eng::SceneObject* button : {m_Button, second}) {
        button->GetComponent<eng::GuiWidget>()->SetCollider(true);
        button->AddComponent<eng::GuiButton>()->onClick.emplace_back(
            [button] { NTooltip::OpenToolTip(button->Name(), button, eng::Vector3(0.0f), true); });
    }
    eng::testing::RunFrames(1);
    const auto tap = [](const eng::SceneObject* button) {
        eng::Vector2 at;
        ASSERT_TRUE(eng::testing::WidgetScreenPoint(button->Path(), at));
        eng::Input::Tap(at);
        eng::testing::RunFrames(2);
    };
    const auto shown = [] {
        const NTooltip* open =
            NTooltip::sm_ToolTip ? NTooltip::sm_ToolTip->GetComponent<NTooltip>() : nullptr;
        return open ? open->strTooltip : std::string("none");
    };
    tap(m_Button);
    EXPECT_EQ(shown(), "Button");
    // The second button's tooltip replaces the first, which closes nothing as it goes.
    tap(second);
    EXPECT_EQ(shown(), "Second");
    eng::Input::Tap({1200.0f, 20.0f});
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NTooltip::sm_ToolTip);
}

TEST_F(TooltipTest, EmptyTextKeepsTheTemplatesLayout) {
    m_Button->SetLocalPosition({620.0f, 0.0f, 0.0f});
    NTooltip::OpenToolTip("", m_Button, eng::Vector3(0.0f), true);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NTooltip::sm_ToolTip);
    EXPECT_EQ(NTooltip::sm_ToolTip->LocalPosition(), eng::Vector3(0.0f));
}

// A countdown whose detail names it.
class DetailView : public NTimeViewGui {
    ENG_CLASS(DetailView, NTimeViewGui)
public:
    eng::TimeSpan Remaind() override { return kNoTime; }
    bool IsAlive() override { return true; }
    std::string DetailMessage() override { return "detail of " + Owner().Name(); }
    void SetTimeData() override {}
};

}  // namespace

ENG_OPERATIONS(DetailView)

namespace {

class ToolTipGuiTest : public TooltipTest {
protected:
    void TearDown() override {
        NToolTipGui::CloseToolTip();
        TooltipTest::TearDown();
    }
    NToolTipGui* OpenVariant(const eng::Vector3& at, const eng::Vector3& offset) {
        m_Button->SetLocalPosition(at);
        NToolTipGui::OpenToolTip("Hit", m_Button, offset, true);
        eng::testing::RunFrames(1);
        return NToolTipGui::sm_Instance.Get();
    }
};

TEST_F(ToolTipGuiTest, HangsHalfItsBackgroundBelowTheAnchorAndAddsTheOffsetLast) {
    struct Case {
        const char* name;
        eng::Vector3 at;
        eng::Vector2 expected;
    };
    // The background is 376 x 108, so it hangs 54 units below the anchor; the offset is (5, 7).
    for (const Case& c : {Case{"centre", {100.0f, 40.0f, 0.0f}, {105.0f, -7.0f}},
                          Case{"right edge", {620.0f, 0.0f, 0.0f}, {640.0f - 180.0f - 16.0f + 5.0f, -47.0f}},
                          Case{"top, not kept inside", {0.0f, 350.0f, 0.0f}, {5.0f, 303.0f}}}) {
        SCOPED_TRACE(c.name);
        NToolTipGui* tooltip = OpenVariant(c.at, {5.0f, 7.0f, 0.0f});
        ASSERT_NE(tooltip, nullptr);
        EXPECT_EQ(tooltip->GetClassInfo().Name(), std::string("NToolTipGui"));
        // Only the variant lives on the template's object; the plain tooltip stays closed.
        EXPECT_EQ(tooltip->Owner().GetComponents<NTooltip>().size(), 1u);
        EXPECT_FALSE(NTooltip::sm_ToolTip);
        ASSERT_TRUE(tooltip->background);
        EXPECT_EQ(tooltip->background->Height(), 108);
        // The background moves; the root stays.
        EXPECT_EQ(tooltip->Owner().LocalPosition(), eng::Vector3(0.0f));
        EXPECT_NEAR(tooltip->background->Owner().LocalPosition().x, c.expected.x, 1.0f);
        EXPECT_NEAR(tooltip->background->Owner().LocalPosition().y, c.expected.y, 1.0f);
    }
}

TEST_F(ToolTipGuiTest, ATouchOnItsOpenerKeepsItAndATouchElsewhereClosesIt) {
    m_Button->GetComponent<eng::GuiWidget>()->SetCollider(true);
    OpenVariant({-300.0f, 200.0f, 0.0f}, eng::Vector3(0.0f));
    ASSERT_TRUE(NToolTipGui::sm_Instance);
    eng::Vector2 onButton;
    ASSERT_TRUE(eng::testing::WidgetScreenPoint(m_Button->Path(), onButton));
    eng::Input::Tap(onButton);
    eng::testing::RunFrames(2);
    EXPECT_TRUE(NToolTipGui::sm_Instance);
    eng::Input::Tap({1200.0f, 20.0f});
    eng::testing::RunFrames(2);
    EXPECT_FALSE(NToolTipGui::sm_Instance);
    EXPECT_FALSE(NToolTipGui::sm_ToolTip);
}

TEST_F(ToolTipGuiTest, DetailClicksOpenMoveAndCloseTheVariant) {
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    auto* list = eng::SceneObject::Create("List", camera)->AddComponent<NTimeViewListGui>();
    list->m_Offset = {0.0f, -10.0f, 0.0f};
    auto* a = eng::SceneObject::Create("A", &list->Owner())->AddComponent<DetailView>();
    auto* b = eng::SceneObject::Create("B", &list->Owner())->AddComponent<DetailView>();
    list->OnClick_Detail(a);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NToolTipGui::sm_Instance);
    EXPECT_EQ(NToolTipGui::sm_Instance->mEventRoot.Get(), &a->Owner());
    EXPECT_EQ(NToolTipGui::sm_Instance->text->Text(), "detail of A");
    EXPECT_EQ(NToolTipGui::sm_Instance->toolTipOffset, list->m_Offset);
    list->OnClick_Detail(b);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NToolTipGui::sm_Instance);
    EXPECT_EQ(NToolTipGui::sm_Instance->mEventRoot.Get(), &b->Owner());
    list->OnClick_Detail(b);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NToolTipGui::sm_Instance);
    list->OnClick_Detail(nullptr);
    EXPECT_FALSE(NToolTipGui::sm_Instance);
}

}  // namespace
