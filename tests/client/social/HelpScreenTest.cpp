// The help window: opening on a left tab and a top page, the tabs' pages made once and kept, and a page's
// sub-pages.
#include "client/social/help/NHelpInven.h"
#include "client/social/help/NHelpPage.h"
#include "client/social/help/NHelpRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

namespace {

using L = NHelpLeftTabType;
using P = NHelpTopTabType;

// Opens the help window through NHelpInven and then reads the window's own fields for the chosen
// tabs, page objects and toggles. The sub-page case builds an NHelpPage by hand and needs no
// window.
class HelpScreenTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Help = eng::SceneObject::Create("Help")->AddComponent<NHelpInven>();
        eng::testing::RunFrames(1);
    }
    // The window comes from the singleton after two frames, not from OpenHelp itself, so callers
    // check for null before they use it.
    NHelpRootGui* Open(L left, int top) {
        m_Help->OpenHelp(left, top);
        eng::testing::RunFrames(2);
        return NHelpRootGui::sm_Instance();
    }
    NHelpInven* m_Help = nullptr;
};

TEST_F(HelpScreenTest, TheWindowOpensOnTheAskedTopTabOnlyWhenItExists) {
    struct Case {
        L left;
        int top;
        P shown;
    };
    // The top index counts from zero: Equip with 2 shows Equip_Help_03. Equip with 5 asks for a
    // page that does not exist and lands on Equip_Help_01.
    const Case cases[] = {
        {L::Equip, 2, P::Equip_Help_03}, {L::Equip, 0, P::Equip_Help_01},
        {L::Equip, 5, P::Equip_Help_01}, {L::Guild, 1, P::Guild_Help_02},
        {L::Tower, 0, P::Tower},         {L::RoadTrial, 1, P::RoadTrial_Help_02},
    };
    // Nothing is closed between rounds, so the later cases also cover asking for a tab after
    // another one was shown.
    for (const Case& c : cases) {
        NHelpRootGui* window = Open(c.left, c.top);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_selectLeftTap, c.left);
        EXPECT_EQ(window->m_selectTopTab, c.shown) << static_cast<int>(c.left) << " " << c.top;
        ASSERT_TRUE(window->m_dicObjPage.contains(c.shown));
        EXPECT_TRUE(window->m_dicObjPage[c.shown]->ActiveSelf());
        // The top toggles that are active must match the left tab's entry in m_TopTabNum; one left
        // on from the tab before would make the count too high.
        int shownTabs = 0;
        for (const auto& tab : window->m_topTogglesObj) {
            shownTabs += tab->ActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shownTabs, window->m_TopTabNum[static_cast<std::size_t>(c.left)]);
    }
}

TEST_F(HelpScreenTest, TabsAreLabelledAndAnotherLeftTabStartsOnItsFirstPage) {
    const testsupport::TestTerms terms{{"Label_Help_Tab_Guild", "Guilds"},
                                       {"Label_Help_Tab_Equip_Help_02", "Equipment 2"}};
    NHelpRootGui* window = Open(L::Equip, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_selectTopTab, P::Equip_Help_02);
    // The label sits two levels down, on the first child of the tab's first child.
    const auto labelOf = [](const eng::SceneObject& tab) {
        return tab.GetChild(0)->GetChild(0)->GetComponent<eng::GuiLabel>()->Text();
    };
    EXPECT_EQ(labelOf(*window->m_LeftTabParent->GetChild(3)), "Guilds");
    EXPECT_EQ(labelOf(*window->m_topTogglesObj[1]), "Equipment 2");
    // Kept to compare identity later: a page made anew would have another address.
    eng::SceneObject* first = window->m_dicObjPage[P::Equip_Help_02].Get();
    // The toggles are indexed by the enum's value. No frame is run after Set, so the switch has to
    // happen within the call.
    window->m_lefttoggles[static_cast<int>(L::Buff)]->Set(true);
    EXPECT_EQ(window->m_selectTopTab, P::Buff_Help_01);
    EXPECT_FALSE(first->ActiveSelf());
    // Back on the equipment tab, its page object is the one made before.
    window->m_lefttoggles[static_cast<int>(L::Equip)]->Set(true);
    // Coming back to a left tab starts on its first page, so the second top tab has to be chosen
    // again to reach Equip_Help_02.
    window->m_topToggles[1]->Set(true);
    EXPECT_EQ(window->m_dicObjPage[P::Equip_Help_02].Get(), first);
    EXPECT_TRUE(first->ActiveSelf());
}

TEST_F(HelpScreenTest, SubPagesLeafWithinTheirCount) {
    eng::SceneObject* object = eng::SceneObject::Create("Page");
    auto* page = object->AddComponent<NHelpPage>();
    eng::SceneObject* list = eng::SceneObject::Create("List", object);
    for (int i = 0; i < 4; ++i) {
        eng::SceneObject::Create("Sub" + std::to_string(i), list);
    }
    // The list and label are assigned before the first frame, after which the label already has to
    // read "1/4".
    page->m_tListParent = eng::Ref<eng::SceneObject>(list);
    page->m_labelPage =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Label", object)->AddComponent<eng::GuiLabel>());
    eng::testing::RunFrames(1);
    EXPECT_EQ(page->m_labelPage->Text(), "1/4");
    // At index 0 there is nothing before, and the page stays there instead of wrapping to the
    // last.
    page->PrevPage();
    EXPECT_EQ(page->m_selectPage, 0);
    // Four steps over four sub-pages: the index goes 1, 2, 3 and the last step is held at 3, shown
    // as "4/4".
    for (int i = 0; i < 4; ++i) {
        page->NextPage();
    }
    EXPECT_EQ(page->m_labelPage->Text(), "4/4");
    EXPECT_TRUE(list->GetChild(3)->ActiveSelf());
    EXPECT_FALSE(list->GetChild(0)->ActiveSelf());
    page->PrevPage();
    EXPECT_EQ(page->m_labelPage->Text(), "3/4");
}

TEST_F(HelpScreenTest, NoManagerOpensNothing) {
    // The base manager is taken away after SetUp made the screen, so OpenHelp finds none and no
    // window registers itself.
    NManagerBase::sm_BaseInstance.Reset();
    m_Help->OpenHelp(L::Skill, 0);
    eng::testing::RunFrames(1);
    EXPECT_EQ(NHelpRootGui::sm_Instance(), nullptr);
}

}  // namespace
