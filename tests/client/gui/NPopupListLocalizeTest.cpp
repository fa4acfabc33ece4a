/*
 * Puts a popup list and its localiser on one object, lets frames run and reads back what the list
 * holds. The fixture fills the term store with two terms, and each test adds components to the
 * shared object and sets their fields before it runs a frame, because the localiser works on its
 * first frame. A counter hooked into OnUpdate tells whether and how often that work ran.
 */
#include "client/gui/NPopupListLocalize.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiTesting.h"
#include "engine/i18n/TermSource.h"
#include "engine/i18n/TermStore.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A drop-down list of quality terms over a term store that knows two of them.
class NPopupListLocalizeTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::testing::ResetGui();
        auto source = std::make_shared<eng::TermSource>("test");
        source->AddTerm("English", "Label_Low", "Low");
        source->AddTerm("English", "Label_High", "High");
        // The store is reached through Get and outlives the test, so sources are dropped here and
        // again in TearDown.
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(source);
        eng::TermStore::Get().SetCurrentLanguage("English");
        m_Object = eng::SceneObject::Create("Quality");
    }
    void TearDown() override {
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        eng::testing::ResetGui();
        FrameTest::TearDown();
    }
    eng::GuiPopupList* AddList(const std::string& value) {
        auto* list = m_Object->AddComponent<eng::GuiPopupList>();
        // Label_Unknown has no term in the source, so it must come through unchanged between two
        // translated entries.
        for (const char* term : {"Label_Low", "Label_Unknown", "Label_High"}) {
            list->AddItem(term);
        }
        list->SetValue(value);
        return list;
    }
    NPopupListLocalize* AddLocalize() {
        auto* localize = m_Object->AddComponent<NPopupListLocalize>();
        localize->OnUpdate.emplace_back([this] { ++m_Updates; });
        return localize;
    }

    eng::SceneObject* m_Object = nullptr;
    int m_Updates = 0;
};

TEST_F(NPopupListLocalizeTest, TheFirstFrameLocalisesEntriesAndValue) {
    struct Case {
        const char* value;
        const char* expected;
    };
    for (const Case& c : {Case{"Label_High", "High"}, Case{"", "Low"}}) {
        SCOPED_TRACE(c.value);
        eng::GuiPopupList* list = AddList(c.value);
        NPopupListLocalize* localize = AddLocalize();
        eng::testing::RunFrames(1);
        EXPECT_EQ(localize->mList.Get(), list);
        EXPECT_EQ(list->Items(), (std::vector<std::string>{"Low", "Label_Unknown", "High"}));
        EXPECT_EQ(list->Value(), c.expected);
        EXPECT_EQ(m_Updates, 1);
        // Both components go at once, so that the next case starts on a bare object with no second
        // list or localiser on it.
        eng::World::DestroyImmediate(list);
        eng::World::DestroyImmediate(localize);
        m_Updates = 0;
    }
}

// The first localiser finds no list and reports no update. The second has a list, but its
// automatic start is turned off before its first frame, so the raw term stays.
TEST_F(NPopupListLocalizeTest, WithoutAListOrAutoInitNothingRuns) {
    AddLocalize();
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Updates, 0);

    eng::GuiPopupList* list = AddList("Label_Low");
    m_Object->AddComponent<NPopupListLocalize>()->m_AutoInit = false;
    eng::testing::RunFrames(1);
    EXPECT_EQ(list->Value(), "Label_Low");
}

}  // namespace
