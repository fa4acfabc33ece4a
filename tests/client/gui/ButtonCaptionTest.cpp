#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTesting.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The buttons a template builds, over a term store that knows the post box's and the common buttons' terms.
class ButtonCaptionTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::testing::ResetGui();
        auto source = std::make_shared<eng::TermSource>("test");
        source->AddTerm("English", "Label_Post_TakeAll", "Take all");
        source->AddTerm("English", "Tag_Close", "Close");
        source->AddTerm("English", "Tag_Back", "Back");
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(source);
        eng::TermStore::Get().SetCurrentLanguage("English");
        m_Root = eng::SceneObject::Create("Box");
    }
    void TearDown() override {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        eng::testing::ResetGui();
        FrameTest::TearDown();
    }
    eng::GuiLabel* Caption(const char* button, const char* label) {
        eng::GuiButton* built = NMessageBoxSlots::AddButton(*m_Root, button, 0.0f, 0.0f, nullptr, "Run", label);
        return built->Owner().GetComponentInChildren<eng::GuiLabel>();
    }

    eng::SceneObject* m_Root = nullptr;
};

TEST_F(ButtonCaptionTest, AButtonShowsTheTextOfTheTermItsLabelIsNamedAfter) {
    struct Case {
        const char* button;
        const char* label;
        const char* caption;
    };
    const Case cases[] = {
        {"Btn_TakeAll", "Label_Post_TakeAll", "Take all"},
        // A plain label name leaves the caption to the standard term of a standard button.
        {"Btn_Close", "Label", "Close"},
        {"Btn_Back", "Tag_Back", "Back"},
        // Neither a term nor a standard button: the screen writes its own text.
        {"Btn_Buy", "TxPrice", ""},
        {"Btn_Pick", "", ""},
        // A term the pack lacks shows nothing rather than its key.
        {"Btn_Help", "Label_Unknown", ""},
    };
    for (const Case& c : cases) {
        eng::GuiLabel* label = Caption(c.button, c.label);
        ASSERT_NE(label, nullptr) << c.button;
        eng::testing::RunFrames(2);
        EXPECT_EQ(label->Text(), c.caption) << c.button << " " << c.label;
    }
}

TEST_F(ButtonCaptionTest, AScreensOwnTextAfterTheBuildIsKept) {
    eng::GuiLabel* label = Caption("Btn_Take", "Label_Post_TakeAll");
    label->SetText("Taken");
    eng::testing::RunFrames(2);
    label->Owner().SetActive(false);
    label->Owner().SetActive(true);
    eng::testing::RunFrames(1);
    EXPECT_EQ(label->Text(), "Taken");
}

}  // namespace
