#include "GuiFixture.h"
#include "engine/gui/GuiDump.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/input/Input.h"

using namespace guitest;

namespace {

using GuiControlsTest = GuiTest;

TEST_F(GuiControlsTest, ProgressBarSnapsToStepsAndShowsTheValueOnItsForeground) {
    auto* back = Widget("Bar", &m_Panel->Owner(), 0, 0, 200, 20, 0, false);
    auto* bar = back->Owner().AddComponent<eng::GuiProgressBar>();
    auto* fill = Widget<eng::GuiSprite>("Fill", &back->Owner(), 0, 0, 200, 20, 1, false);
    fill->SetSpriteType(eng::GuiSprite::Type::Filled);
    auto* sized = Widget("Sized", &back->Owner(), 0, 0, 200, 20, 1, false);
    int changes = 0;
    bar->onChange.emplace_back([&changes] { ++changes; });
    struct Case {
        int steps;
        float set;
        float expected;
        int expectedWidth;
    };
    const Case cases[] = {{0, 0.37f, 0.37f, 74},
                          {0, 1.7f, 1.0f, 200},
                          {0, -1.0f, 0.0f, 0},
                          {5, 0.37f, 0.25f, 50},
                          {5, 0.4f, 0.5f, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        bar->SetNumberOfSteps(c.steps);
        bar->SetForeground(fill);
        bar->SetValue(c.set);
        EXPECT_FLOAT_EQ(bar->Value(), c.expected);
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.expected);
        bar->SetForeground(sized);
        EXPECT_EQ(sized->Width(), c.expectedWidth);
    }
    EXPECT_EQ(changes, 5);
    bar->SetValue(0.5f);  // unchanged: no callback
    EXPECT_EQ(changes, 5);
    EXPECT_NE(eng::GuiDump::Tree(back->Owner()).find("[progress] value=0.50 steps=5"), std::string::npos);
}

TEST_F(GuiControlsTest, SliderFollowsThePressAndTheDragAlongItsBar) {
    auto* back = Widget("Volume", &m_Panel->Owner(), 0, 0, 200, 40);
    auto* slider = back->Owner().AddComponent<eng::GuiSlider>();
    eng::SceneObject* thumb = Object("Thumb", &back->Owner());
    slider->SetThumb(thumb);
    slider->SetValue(0.0f);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(eng::testing::TapWidget("Panel/Volume"));  // the centre
    EXPECT_NEAR(slider->Value(), 0.5f, 1e-3f);
    ASSERT_TRUE(eng::testing::DragWidget("Panel/Volume", {50.0f, 0.0f}));
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
    EXPECT_NEAR(thumb->LocalPosition().x, 50.0f, 1e-2f);
    slider->SetFillDirection(eng::GuiProgressBar::FillDirection::RightToLeft);
    ASSERT_TRUE(eng::testing::DragWidget("Panel/Volume", {-50.0f, 0.0f}));
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-3f);
    EXPECT_NE(eng::GuiDump::Tree(back->Owner()).find("[slider] value=0.75"), std::string::npos);
}

TEST_F(GuiControlsTest, PopupListOpensChoosesAndClosesOnASelectionElsewhere) {
    auto* widget = Widget("Language", &m_Panel->Owner(), 0, 200, 200, 40);
    auto* popup = widget->Owner().AddComponent<eng::GuiPopupList>();
    for (const char* item : {"English", "日本語", "한국어"}) {
        popup->AddItem(item);
    }
    popup->SetValue("English");
    std::vector<std::string> changes;
    popup->onChange.emplace_back([&changes] { changes.push_back(eng::GuiPopupList::Current()->Value()); });
    Widget("Elsewhere", &m_Panel->Owner(), 0, -300, 100, 50);
    eng::testing::RunFrames(1);

    ASSERT_TRUE(eng::testing::TapWidget("Panel/Language"));
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->List()->ChildCount(), 3);
    EXPECT_EQ(popup->List()->Layer(), kGuiLayer);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(eng::testing::TapWidget("Panel/Language/Drop-down List/Item 1"));
    EXPECT_EQ(popup->Value(), "日本語");
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(changes, (std::vector<std::string>{"日本語"}));

    ASSERT_TRUE(eng::testing::TapWidget("Panel/Language"));
    ASSERT_TRUE(popup->IsOpen());
    ASSERT_TRUE(eng::testing::TapWidget("Panel/Elsewhere"));
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_NE(eng::GuiDump::Tree(widget->Owner()).find("[popup] value=\"日本語\" items=3 open=false"),
              std::string::npos);
}

// A screen may build a list on a bare object, or on a picture it left without a touch: either opens on a tap
// and shows its choice.
TEST_F(GuiControlsTest, PopupListBuiltWithoutATouchAreaOpensOnATap) {
    struct Case {
        const char* name;
        bool picture;
    };
    const Case cases[] = {{"Bare", false}, {"Picture", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* object = Object(c.name, &m_Panel->Owner());
        if (c.picture) {
            object->AddComponent<eng::GuiSprite>()->SetDimensions(200, 40);
        }
        auto* popup = object->AddComponent<eng::GuiPopupList>();
        popup->AddItem("Level");
        popup->AddItem("Grade");
        eng::testing::RunFrames(1);
        ASSERT_TRUE(eng::testing::TapWidget(std::string("Panel/") + c.name));
        EXPECT_TRUE(popup->IsOpen());
        eng::testing::RunFrames(1);
        ASSERT_TRUE(eng::testing::TapWidget(std::string("Panel/") + c.name + "/Drop-down List/Item 1"));
        EXPECT_EQ(popup->Value(), "Grade");
        ASSERT_NE(popup->Label(), nullptr) << "the closed list shows its choice";
        EXPECT_EQ(popup->Label()->Text(), "Grade");
        eng::World::DestroyImmediate(object);
    }
}

TEST_F(GuiControlsTest, InputValidatesTypedCharacters) {
    using V = eng::GuiInput::Validation;
    struct Case {
        V validation;
        int limit;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {V::None, 0, "héllo wörld", "héllo wörld"},
        {V::None, 4, "日本語です", "日本語で"},
        {V::Integer, 0, "-12-3a4", "-1234"},
        {V::Float, 0, "-1.5.2x", "-1.52"},
        {V::Alphanumeric, 0, "ab_C 9!", "abC9"},
        {V::Username, 0, "Hero_Kim42", "herokim42"},
        {V::Name, 0, " jOHN  o'neil's", "John O'neils"},
        {V::None, 0, "abc\b\bd", "ad"},
    };
    auto* widget = Widget("Field", &m_Panel->Owner(), 0, 0, 300, 40);
    auto* input = widget->Owner().AddComponent<eng::GuiInput>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        input->SetValue("");
        input->SetValidation(c.validation);
        input->SetCharacterLimit(c.limit);
        input->SetIsSelected(true);
        input->OnInput(c.typed);
        EXPECT_EQ(input->Value(), c.expected);
    }
}

TEST_F(GuiControlsTest, InputTakesTextOnlyWhileSelectedAndSubmitsOnReturn) {
    auto* widget = Widget("Field", &m_Panel->Owner(), 0, 0, 300, 40);
    auto* label = Widget<eng::GuiLabel>("Text", &widget->Owner(), 0, 0, 300, 40, 1, false);
    auto* input = widget->Owner().AddComponent<eng::GuiInput>();
    input->SetLabel(label);
    input->SetDefaultText("Enter a name");
    std::vector<std::string> submitted;
    int changes = 0;
    input->onSubmit.emplace_back([&submitted] { submitted.push_back(eng::GuiInput::Current()->Value()); });
    input->onChange.emplace_back([&changes] { ++changes; });
    eng::testing::RunFrames(1);
    EXPECT_EQ(label->Text(), "Enter a name");

    eng::Input::TypeText("ignored");
    eng::testing::RunFrames(1);
    EXPECT_EQ(input->Value(), "");

    ASSERT_TRUE(eng::testing::TapWidget("Panel/Field"));
    EXPECT_TRUE(input->IsSelected());
    EXPECT_EQ(label->Text(), "");
    eng::Input::TypeText("Kimm");
    eng::testing::RunFrames(1);
    eng::Input::PressKey(eng::KeyCode::Backspace);
    eng::testing::RunFrames(1);
    eng::Input::PressKey(eng::KeyCode::Return);
    eng::testing::RunFrames(1);
    EXPECT_EQ(submitted, (std::vector<std::string>{"Kim"}));
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(input->IsSelected());
    EXPECT_EQ(eng::GuiCamera::SelectedObject(), nullptr);
    EXPECT_EQ(label->Text(), "Kim");
    EXPECT_NE(eng::GuiDump::Tree(widget->Owner()).find("[input] value=\"Kim\" selected=false"),
              std::string::npos);
}

}  // namespace
