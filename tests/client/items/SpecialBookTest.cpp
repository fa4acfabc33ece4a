// The special book: a tab per shown page (a hidden page moves the later ones up), the page's kinds in order
// with each kind's forms in the hero book's grade order and their owned marks, and the page kept across a
// visit to the detail unless the back button leaves.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSpecialBookInfoData.h"
#include "client/items/books/NGameBooksRootGui.h"
#include "client/items/books/NGameSpecialBooksRootGui.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace specialbook {

// Pages 1 (kinds 5 and 4), 2 (hidden) and 3 (kind 6); kind 5 has forms 51 (grade 2) and 52 (grade 5), kind 4
// form 41, kind 6 form 61. The library holds 52.
class SpecialBookTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        // These statics outlive a screen and so a test as well. Without the reset, a page left
        // selected by an earlier test would open first; -1 stands for no page remembered.
        NGameSpecialBooksRootGui::sm_LastSelected = -1;
        NGameSpecialBooksRootGui::sm_LastScrollVertical = 0.0f;
        // True puts the higher grade first, so 52 (grade 5) comes before 51 (grade 2).
        NGameBooksRootGui::m_HighLow = true;
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NCardData> rows(4);
        // The three arrays are read by position: the first card is 51, of kind 5 and grade 2.
        const int indexes[] = {51, 52, 41, 61};
        const int kinds[] = {5, 5, 4, 6};
        const int grades[] = {2, 5, 3, 4};
        // The loop appends to the lists of this map, so it starts out empty; kind 5 ends up with
        // 51 and 52.
        m_Data->m_CardKindMap.clear();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].m_CardIndex = indexes[i];
            rows[i].m_CardKinds = kinds[i];
            rows[i].m_InitGrade = grades[i];
            m_Data->m_CardKindMap[kinds[i]].push_back(indexes[i]);
        }
        heroes::SetCardRows(*m_Data, std::move(rows));
        std::vector<NSpecialBookInfoData> pages(3);
        const bool shown[] = {true, false, true};
        // Kind 5 is listed before kind 4, so a page that sorted its kinds by number would fail.
        // Kind 4 is also on the hidden page 2, which must not remove it from page 1.
        const std::vector<int> lists[] = {{5, 4}, {4}, {6}};
        for (std::size_t i = 0; i < pages.size(); ++i) {
            // Page indexes start at 1, while tabs and sm_LastSelected count shown pages from 0:
            // tab 1 is page 3.
            pages[i].m_Index = static_cast<int>(i) + 1;
            pages[i].titleNS = "Page" + std::to_string(i + 1);
            pages[i].m_Show = shown[i];
            pages[i].m_Special = lists[i];
        }
        testsupport::SetTableRows(m_Data->m_SpecialBookInfoDataLoad, m_Data->m_SpecialBookInfoDataMap,
                                  std::move(pages), &NSpecialBookInfoData::m_Index);
        auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // The library is created empty before 52 goes in. The entry itself is a default one, as
        // its presence alone marks the card as owned; 51, 41 and 61 show as not owned.
        user->ExistedCardData.emplace()[52] = NCardLIbraryInfo{};
    }

    // Builds a new screen at each call and runs a frame before handing it out, so callers can read
    // the tabs at once. The statics carry over from one screen to the next.
    NGameSpecialBooksRootGui* Open() {
        eng::SceneObject* object = NObjectTemplate::Find(NGameSpecialBooksRootGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<NGameSpecialBooksRootGui>();
    }

    // The cards shown as "name=row" ("-" for not owned).
    static std::vector<std::string> Cards(const NGameSpecialBooksRootGui& screen) {
        // Walks all children of the grid, active or not, so a parked card that stayed in the grid
        // would appear as an extra entry.
        std::vector<std::string> out;
        eng::SceneObject& grid = screen.m_UIGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const NUpdateCardInstInfo* card = grid.GetChild(i)->GetComponent<NUpdateCardInstInfo>();
            out.push_back(grid.GetChild(i)->Name() + "=" + std::to_string(card->Card_Data()->m_CardIndex) +
                          (card->m_spNotExistCard->Owner().ActiveSelf() ? "-" : ""));
        }
        return out;
    }

    NDataManager* m_Data = nullptr;
};

TEST_F(SpecialBookTest, ShownPagesGetTabsAndAPageShowsItsKindsInGradeOrder) {
    NGameSpecialBooksRootGui* screen = Open();
    ASSERT_TRUE(screen && screen->m_Toggles);
    ASSERT_EQ(screen->m_Toggles->size(), 2u) << "the hidden page has no tab";
    // Grades order the forms within a kind and never across kinds: 41 has grade 3, above the 2 of
    // 51, yet comes last because its kind is listed second.
    EXPECT_EQ(Cards(*screen), (std::vector<std::string>{"0card=52", "1card=51-", "2card=41-"}));
    (*screen->m_Toggles)[1]->Set(true);
    EXPECT_EQ(NGameSpecialBooksRootGui::sm_LastSelected, 1);
    EXPECT_EQ(Cards(*screen), (std::vector<std::string>{"0card=61-"})) << "the third row is the second page";
    (*screen->m_Toggles)[0]->Set(true);
    // The page changes needed 3, 1 and again 3 cards. The count takes in inactive objects, so 3 in
    // all means that the same cards were used each time.
    EXPECT_EQ(screen->Owner().GetComponentsInChildren<NUpdateCardInstInfo>(true).size(), 3u)
        << "parked cards are taken again, none made anew";
    NGameBooksRootGui::m_HighLow = false;
    // The flag is static and is applied by this refresh. It turns round the two forms of kind 5
    // but leaves kind 5 ahead of kind 4.
    screen->UpdateGuiByChange();
    EXPECT_EQ(Cards(*screen), (std::vector<std::string>{"0card=51-", "1card=52", "2card=41-"}));
}

TEST_F(SpecialBookTest, ThePageOutlivesTheSceneUnlessTheBackButtonLeaves) {
    // The order matters: the first pass leaves tab 1 remembered, so the second starts with a value
    // that the back button really has to reset to -1.
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "the back button" : "to the detail and back");
        NGameSpecialBooksRootGui* screen = Open();
        (*screen->m_Toggles)[1]->Set(true);
        if (back) {
            screen->OnClick_PrepStage();
        }
        // Destroyed at once and not at the end of a frame, so the next line sees what the closed
        // screen leaves in the static.
        eng::World::DestroyImmediate(&screen->Owner());
        EXPECT_EQ(NGameSpecialBooksRootGui::sm_LastSelected, back ? -1 : 1);
        if (!back) {
            NGameSpecialBooksRootGui* again = Open();
            EXPECT_TRUE((*again->m_Toggles)[1]->Value());
            EXPECT_EQ(Cards(*again), (std::vector<std::string>{"0card=61-"}));
            eng::World::DestroyImmediate(&again->Owner());
        }
    }
}

}  // namespace specialbook
