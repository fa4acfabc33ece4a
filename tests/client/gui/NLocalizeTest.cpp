/*
 * Checks when a localiser component writes a term's text into the label on its own object: on its
 * first frame, when it is enabled again, and when the "OnLocalize" message arrives. The fixture
 * fills the shared term store with one key in two languages; the tests then change the language or
 * the key and read the label back.
 */
#include "client/gui/NLocalize.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTesting.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A label with its localiser, over a term store that knows "Label_Title" in English and Korean.
class NLocalizeTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::testing::ResetGui();
        auto source = std::make_shared<eng::TermSource>("test");
        source->AddTerm("English", "Label_Title", "Title");
        source->AddTerm("한국어", "Label_Title", "제목");
        // The store is shared by the whole process, so sources left by others are dropped before
        // this one is added, and the tear-down empties it again.
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(source);
        eng::TermStore::Get().SetCurrentLanguage("English");
        m_Object = eng::SceneObject::Create("Title");
        m_Label = m_Object->AddComponent<eng::GuiLabel>();
        // A marker text: as long as it stands, the localiser has written nothing.
        m_Label->SetText("unset");
    }
    void TearDown() override {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        eng::testing::ResetGui();
        FrameTest::TearDown();
    }
    NLocalize* AddLocalize(const std::string& key) {
        NLocalize* localize = m_Object->AddComponent<NLocalize>();
        // Set after the component is added, so whatever runs during the adding still sees an empty
        // key.
        localize->key = key;
        return localize;
    }

    eng::SceneObject* m_Object = nullptr;
    eng::GuiLabel* m_Label = nullptr;
};

TEST_F(NLocalizeTest, TheFirstFrameShowsTheTermsText) {
    NLocalize* localize = AddLocalize("Label_Title");
    EXPECT_EQ(m_Label->Text(), "unset");  // enabling before the first frame applies nothing
    EXPECT_FALSE(localize->mStarted);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(localize->mStarted);
    EXPECT_EQ(m_Label->Text(), "Title");
}

TEST_F(NLocalizeTest, EnablingAndTheLanguageMessageApplyAgain) {
    NLocalize* localize = AddLocalize("Label_Title");
    eng::testing::RunFrames(1);
    eng::TermStore::Get().SetCurrentLanguage("한국어");
    localize->SetEnabled(false);
    // The component has already started, so enabling it is enough to apply the new language
    // without another frame.
    localize->SetEnabled(true);
    EXPECT_EQ(m_Label->Text(), "제목");
    eng::TermStore::Get().SetCurrentLanguage("English");
    m_Object->BroadcastMessage("OnLocalize");
    EXPECT_EQ(m_Label->Text(), "Title");
}

TEST_F(NLocalizeTest, AnUnknownTermShowsItsKeyAndAnEmptyKeyLeavesTheLabel) {
    AddLocalize("Label_Unknown");
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Label->Text(), "Label_Unknown");
    m_Label->SetText("kept");
    // An empty key means no write at all, whereas an unknown key is shown as it is.
    m_Object->GetComponent<NLocalize>()->key.clear();
    m_Object->BroadcastMessage("OnLocalize");
    EXPECT_EQ(m_Label->Text(), "kept");
}

TEST_F(NLocalizeTest, AnObjectWithoutALabelIsLeftAlone) {
    eng::SceneObject* bare = eng::SceneObject::Create("Bare");
    NLocalize* localize = bare->AddComponent<NLocalize>();
    localize->key = "Label_Title";
    eng::testing::RunFrames(1);
    // Starting does not depend on a label: the component counts as started even with nothing to
    // write to.
    EXPECT_TRUE(localize->mStarted);
}

}  // namespace
