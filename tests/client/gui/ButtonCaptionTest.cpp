#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiRoot.h"
#include "engine/gui/GuiToggle.h"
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
        source->AddTerm("한국어", "Label_Post_TakeAll", "모두 받기");
        source->AddTerm("한국어", "Tag_Close", "닫기");
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(source);
        eng::TermStore::Get().SetCurrentLanguage("English");
        // Under a GUI root, as every screen is: the kit's language message reaches it.
        m_Root = eng::SceneObject::Create("Box");
        m_Root->AddComponent<eng::GuiRoot>();
    }
    void TearDown() override {
        eng::TermStore::Get().SetFallbackLanguage("");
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

// A list built into a dialog's tab before the tab first shows (the mercenary dialog's lending tab) gets its
// captions when the tab shows.
TEST_F(ButtonCaptionTest, ATermGivenUnderAHiddenPageShowsWhenThePageShows) {
    eng::SceneObject* page = eng::SceneObject::Create("Page", m_Root);
    page->SetActive(false);
    eng::GuiButton* button =
        NMessageBoxSlots::AddButton(*page, "Btn_TakeAll", 0.0f, 0.0f, nullptr, "Run", "Label");
    NMessageBoxSlots::ShowButtonTerm(*button, "Label_Post_TakeAll");
    eng::testing::RunFrames(2);
    page->SetActive(true);
    eng::testing::RunFrames(2);
    eng::GuiLabel* label = button->Owner().GetComponentInChildren<eng::GuiLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "Take all");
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

// A caption follows the language: at once while shown, on its next showing while hidden; a label the screen
// wrote itself, and a term the new language lacks (its fallback's text), are not lost.
TEST_F(ButtonCaptionTest, ACaptionFollowsALanguageChange) {
    eng::TermStore::Get().SetFallbackLanguage("English");
    eng::GuiLabel* shown = Caption("Btn_TakeAll", "Label_Post_TakeAll");
    eng::GuiLabel* hidden = Caption("Btn_Close", "Label");
    eng::GuiLabel* own = Caption("Btn_Take", "Label_Post_TakeAll");
    eng::GuiLabel* untranslated = Caption("Btn_Back", "Tag_Back");
    eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(*m_Root, "Tg_Post", 0.0f, 0.0f, 1, "Label_Post_TakeAll");
    eng::GuiLabel* tab = toggle->Owner().GetComponentInChildren<eng::GuiLabel>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Text(), "Take all");
    own->SetText("Taken");
    eng::testing::RunFrames(2);
    hidden->Owner().SetActive(false);

    eng::TermStore::Get().SetCurrentLanguage("한국어");
    eng::testing::RunFrames(1);
    EXPECT_EQ(shown->Text(), "모두 받기");
    EXPECT_EQ(tab->Text(), "모두 받기");
    EXPECT_EQ(own->Text(), "Taken");
    EXPECT_EQ(untranslated->Text(), "Back") << "a term the language lacks shows its fallback's text";
    hidden->Owner().SetActive(true);
    EXPECT_EQ(hidden->Text(), "닫기");

    eng::TermStore::Get().SetCurrentLanguage("English");
    eng::testing::RunFrames(1);
    EXPECT_EQ(shown->Text(), "Take all");
    EXPECT_EQ(hidden->Text(), "Close");
}

}  // namespace
