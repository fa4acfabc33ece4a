// The hero book's first-generation screen: the page's heroes per job category under the job and element
// filters, the groups and cards a build shows (titles, order, owned marks), the grade order re-filling the
// same cards, the core page, and the place kept across a visit to a hero's detail.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NBookInfoData.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/items/books/NBookCardGroupGui.h"
#include "client/items/books/NGameBooksManager.h"
#include "client/items/books/NGameBooksRootGui.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace herobook {

using SortJob = NGameBooksRootGui::SortJob;
using SortElemental = NGameBooksRootGui::SortElemental;
using Kinds = std::vector<int>;

// The group falls back to the kind when none is given, so the forms of one hero share a group.
// Each row starts as shown; a test that needs a hidden row must switch m_bShow off afterwards.
NCardData Hero(int index, int kind, NJobType job, NAttribute element, int grade, int group = 0) {
    NCardData row;
    row.m_CardIndex = index;
    row.m_CardKinds = kind;
    row.m_JobType = job;
    row.m_Attribute = element;
    row.m_InitGrade = grade;
    row.m_CardGroup = group ? group : kind;
    row.m_bShow = true;
    return row;
}

// Page 1: king 10 (two grade forms, 3 and 5) and 99 (a number without rows), executor 20 (water mage),
// normal 30 (fire warrior), 31 (water mage), 32 (fire core), 33 (fire fairy), 34 (a job of none) and 10
// again (a warrior), epic 40 (wind hunter). No page 2. The library holds heroes 100 and 300.
class HeroBookTest : public testsupport::ClientTest {
protected:
    // The rows, the kind map, the page and the library must all stand before a test opens the
    // screen, since the build reads them.
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        // Filters, grade order, page and scroll are static and outlive both screen and test, so
        // each test starts from set values. A page of -1 means that none is kept.
        NGameBooksRootGui::sm_SortJob = SortJob::AllJob;
        NGameBooksRootGui::sm_SortElem = SortElemental::AllElemental;
        NGameBooksRootGui::m_HighLow = true;
        NGameBooksRootGui::sm_LastSelected = -1;
        NGameBooksRootGui::sm_LastScrollVertical = 0.0f;
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NCardData> rows = {
            Hero(100, 10, NJobType::Warrior, NAttribute::Fire, 3),
            Hero(101, 10, NJobType::Warrior, NAttribute::Fire, 5),
            Hero(200, 20, NJobType::Mage, NAttribute::Water, 4),
            Hero(300, 30, NJobType::Warrior, NAttribute::Fire, 3),
            Hero(310, 31, NJobType::Mage, NAttribute::Water, 3),
            Hero(320, 32, NJobType::Core, NAttribute::Fire, 4),
            Hero(330, 33, NJobType::Fairy, NAttribute::Fire, 4),
            Hero(340, 34, NJobType::None, NAttribute::Fire, 4),
            Hero(400, 40, NJobType::Hunter, NAttribute::Wind, 6),
        };
        // Hero 101 is not released. The book's groups still show it as a card, while the list of
        // released heroes leaves it out, so both behaviours can be told apart.
        rows[1].m_bShow = false;
        // The kind map turns a hero number of the page into card indexes, such as 10 into 100 and
        // 101. It has to be filled before the rows are moved into the table below.
        m_Data->m_CardKindMap.clear();
        for (const NCardData& row : rows) {
            m_Data->m_CardKindMap[row.m_CardKinds].push_back(row.m_CardIndex);
        }
        heroes::SetCardRows(*m_Data, std::move(rows));
        NBookInfoData page;
        page.m_Index = 1;
        // Number 99 has no entry in the kind map, which tests what becomes of a hero without rows.
        page.m_King = {10, 99};
        page.m_Executor = {20};
        // The second 30 must not give a second entry. The 10 is also a king, and is expected under
        // both King and Warrior.
        page.m_Normal = {30, 31, 32, 33, 34, 30, 10};
        page.m_Epic = {40};
        testsupport::SetTableRows(m_Data->m_BookInfoDataLoad, m_Data->m_BookInfoDataMap, {page},
                                  &NBookInfoData::m_Index);
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        // The library is an optional value, so it is created here before heroes are put in. Only
        // its keys matter to these tests: a card whose index is missing carries the not-owned
        // mark.
        auto& library = m_User->ExistedCardData.emplace();
        library[100] = NCardLIbraryInfo{};
        library[300] = NCardLIbraryInfo{};
    }

    // One frame is run so that the screen has built its groups before a test looks at them.
    // Callers check the result before using it.
    NGameBooksRootGui* OpenScreen() {
        eng::SceneObject* object = NObjectTemplate::Find(NGameBooksRootGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<NGameBooksRootGui>();
    }

    // Each shown group as "name: title | card names with their rows (- for not owned)".
    static std::vector<std::string> Shown(const NGameBooksRootGui& screen) {
        std::vector<std::string> out;
        eng::SceneObject& table = screen.m_UITable->Owner();
        // Only direct children of the table count as shown. Groups that wait in the pool hang
        // under m_HideGroup and so do not appear in the result.
        for (int i = 0; i < table.ChildCount(); ++i) {
            const NBookCardGroupGui* group = table.GetChild(i)->GetComponent<NBookCardGroupGui>();
            std::string line = table.GetChild(i)->Name() + ": " + group->m_TitleLabel->Text() + " |";
            for (const auto& held : group->m_Lists) {
                const NUpdateCardInstInfo* card = held.Get();
                // The object name is part of the text because it tells a first build from a
                // refill: a build names cards "0card", a refill "card (0)".
                line += " " + card->Owner().Name() + "=" + std::to_string(card->Card_Data()->m_CardIndex) +
                        (card->m_spNotExistCard->Owner().ActiveSelf() ? "-" : "");
            }
            out.push_back(line);
        }
        return out;
    }

    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
};

// Only the normal list is divided by job. Executor 20 is a water mage and epic 40 a hunter, yet
// they stay in their own categories and never join Mage or Hunter.
TEST_F(HeroBookTest, ThePagesHeroesFallIntoTheirCategoriesUnderTheFilters) {
    struct Case {
        const char* name;
        int page;
        SortJob job;
        SortElemental element;
        // Holds only the categories that should have heroes; one that is not listed must come out
        // empty.
        std::map<SortJob, Kinds> expected;
    };
    // Pages count from 0 while the book's rows count from 1, so page 0 reads the row with m_Index
    // 1 and page 1 finds none. Number 99 passes when no element is chosen, but has no row whose
    // element could match Fire.
    const Case cases[] = {
        {"every category; a king of no rows stays, a normal king also stands with the warriors, fairy and "
         "none nowhere",
         0,
         SortJob::AllJob,
         SortElemental::AllElemental,
         {{SortJob::King, {10, 99}},
          {SortJob::Executor, {20}},
          {SortJob::Warrior, {30, 10}},
          {SortJob::Mage, {31}},
          {SortJob::Epic, {40}},
          {SortJob::Core, {32}}}},
        {"warriors of the normal list, each once",
         0,
         SortJob::Warrior,
         SortElemental::AllElemental,
         {{SortJob::Warrior, {30, 10}}}},
        {"the core heroes", 0, SortJob::Core, SortElemental::AllElemental, {{SortJob::Core, {32}}}},
        {"the epic list alone", 0, SortJob::Epic, SortElemental::AllElemental, {{SortJob::Epic, {40}}}},
        {"the kings, a number without rows too",
         0,
         SortJob::King,
         SortElemental::AllElemental,
         {{SortJob::King, {10, 99}}}},
        {"fire only: the number without rows goes",
         0,
         SortJob::AllJob,
         SortElemental::Fire,
         {{SortJob::King, {10}}, {SortJob::Warrior, {30, 10}}, {SortJob::Core, {32}}}},
        {"water mages", 0, SortJob::Mage, SortElemental::Water, {{SortJob::Mage, {31}}}},
        {"a page the book does not have", 1, SortJob::AllJob, SortElemental::AllElemental, {}},
    };
    // A bare component without the screen's template is enough here, since RefreshKinds is called
    // directly and only m_Kinds is read.
    auto* screen = eng::SceneObject::Create("Books")->AddComponent<NGameBooksRootGui>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RefreshKinds takes its input from these statics, so they must be set before the call.
        // One screen serves all cases, which also shows that lists of the case before are cleared.
        NGameBooksRootGui::sm_LastSelected = c.page;
        NGameBooksRootGui::sm_SortJob = c.job;
        NGameBooksRootGui::sm_SortElem = c.element;
        screen->RefreshKinds();
        // Goes through all eight lists rather than only the expected ones, so a hero that lands in
        // a wrong category makes the test fail.
        for (int job = 0; job < 8; ++job) {
            auto found = c.expected.find(static_cast<SortJob>(job));
            EXPECT_EQ((*screen->m_Kinds)[static_cast<std::size_t>(job)],
                      found == c.expected.end() ? Kinds{} : found->second)
                << eng::EnumName(static_cast<SortJob>(job));
        }
    }
}

// A build shows the groups in category order, each titled and holding a card per grade form (highest first)
// with its owned mark; the grade order re-fills the same cards the other way round.
TEST_F(HeroBookTest, ABuildShowsTheGroupsAndTheGradeOrderRefillsTheSameCards) {
    NGameBooksRootGui* screen = OpenScreen();
    ASSERT_TRUE(screen);
    const std::string king = NUtil::Localize("Label_Book_Category_King");
    // The number in a group's name is its category. 5CardGroup is missing because the normal list
    // has no hunter, and an empty category gets no group. King 99 adds no card, as it has no rows.
    EXPECT_EQ(Shown(*screen),
              (std::vector<std::string>{
                  "1CardGroup: " + king + " | 0card=101- 1card=100",
                  "2CardGroup: " + NUtil::Localize("Label_Book_Category_Executor") + " | 0card=200-",
                  "3CardGroup: " + NUtil::Localize("Label_Book_Category_Warrior") +
                      " | 0card=101- 1card=100 2card=300",
                  "4CardGroup: " + NUtil::Localize("Label_Book_Category_Wizard") + " | 0card=310-",
                  "6CardGroup: " + NUtil::Localize("Label_Book_Category_Epic") + " | 0card=400-",
                  "7CardGroup: " + NUtil::Localize("Label_Book_Category_Core") + " | 0card=320-",
              }));
    EXPECT_FALSE(screen->m_NotExistHero->ActiveSelf());
    // The card pointers are kept from before the order changes, so that the test can later tell a
    // refilled card from a newly made one with the same content.
    const std::vector<const NUpdateCardInstInfo*> before = [&] {
        std::vector<const NUpdateCardInstInfo*> cards;
        for (const auto& held :
             screen->m_UITable->Owner().GetChild(0)->GetComponent<NBookCardGroupGui>()->m_Lists) {
            cards.push_back(held.Get());
        }
        return cards;
    }();
    // Switching the toggle runs its change handler, which both stores the new order and refills
    // the cards at once; no frame is needed in between.
    screen->m_ToggleHighLow[0]->Set(false);
    EXPECT_FALSE(NGameBooksRootGui::HighLow());
    const auto after = Shown(*screen);
    EXPECT_EQ(after[0], "1CardGroup: " + king + " | card (0)=100 card (1)=101-");
    // The forms of one hero stay together whatever the order. Sorting all cards by grade would put
    // 101 (grade 5) after 300 (grade 3), but here only 100 and 101 change places.
    EXPECT_EQ(after[2], "3CardGroup: " + NUtil::Localize("Label_Book_Category_Warrior") +
                            " | card (0)=100 card (1)=101- card (2)=300");
    const auto& kings = screen->m_UITable->Owner().GetChild(0)->GetComponent<NBookCardGroupGui>()->m_Lists;
    // The sizes must agree before the loop, which uses the same index on both lists.
    ASSERT_EQ(kings.size(), before.size());
    for (std::size_t i = 0; i < kings.size(); ++i) {
        EXPECT_EQ(kings[i].Get(), before[i]) << "the same card widget, re-filled";
    }
    // The library answer marks a hero owned on the cards shown.
    (*m_User->ExistedCardData)[101] = NCardLIbraryInfo{};
    // Hero 101 has just entered the library, so its dash goes. Names and order stay as the refill
    // left them, which shows that the session update alters the marks and does not build again.
    screen->UpdateGuiBySession();
    EXPECT_EQ(Shown(*screen)[0], "1CardGroup: " + king + " | card (0)=100 card (1)=101");
}

// The groups stand one under another inside the card panel's width, the first at the panel's top, in a list
// that clips to the panel and scrolls (laid side by side, the second group stood off the screen).
TEST_F(HeroBookTest, TheGroupsStandOneUnderAnotherInsideThePanelsClip) {
    NGameBooksRootGui* screen = OpenScreen();
    ASSERT_TRUE(screen);
    // All rectangles are compared in world space, where y grows upwards, so the top of the panel
    // is YMax.
    const eng::Rect panel = screen->m_AlphaCardDlg->Owner().GetComponent<eng::GuiSprite>()->WorldRect();
    const eng::GuiPanel* clip = screen->m_UIScrollView->Owner().GetComponent<eng::GuiPanel>();
    ASSERT_TRUE(clip && clip->Clips()) << "the list clips to the panel";
    eng::SceneObject& table = screen->m_UITable->Owner();
    // With fewer than two groups the check of one standing under another would pass without
    // testing anything.
    ASSERT_GE(table.ChildCount(), 2);
    // Holds the lowest edge used so far. It starts at the panel's top, so the first title is held
    // to the panel and each later one to the group before it.
    float above = panel.YMax();
    for (int i = 0; i < table.ChildCount(); ++i) {
        const NBookCardGroupGui* group = table.GetChild(i)->GetComponent<NBookCardGroupGui>();
        SCOPED_TRACE(table.GetChild(i)->Name());
        const eng::Rect title = group->m_TitleLabel->WorldRect();
        EXPECT_LE(title.YMax(), above) << "below the group before it";
        if (i == 0) {
            // The first title may lie at most 80 units below the panel's top; the check above
            // already keeps it from standing higher.
            EXPECT_GT(title.YMin(), panel.YMax() - 80.0f) << "the first group at the panel's top";
        }
        // Starts at the title's lower edge, so a group without cards would still push the limit
        // down for the next one.
        float lowest = title.YMin();
        for (const auto& held : group->m_Lists) {
            const eng::Rect card = held->Owner().GetComponent<eng::GuiSprite>()->WorldRect();
            // Cards are held to the panel's left and right edges only. Groups further down may
            // pass its lower edge, because the list clips and scrolls.
            EXPECT_GE(card.XMin(), panel.XMin());
            EXPECT_LE(card.XMax(), panel.XMax());
            EXPECT_LE(card.YMax(), title.YMin()) << "under its title";
            lowest = std::min(lowest, card.YMin());
        }
        above = lowest;
    }
}

// Only the sort bar in use stands, the core page's on the core page, and its lists open on a touch (both
// bars stood in one place, the other's controls over the one in use, and the lists took no touch).
TEST_F(HeroBookTest, OnlyTheSortBarInUseStandsAndItsListsOpenOnATouch) {
    NGameBooksRootGui* screen = OpenScreen();
    ASSERT_TRUE(screen);
    // Entry 0 belongs to the bar of the ordinary pages and entry 1 to that of the core page. The
    // size is checked first because both are indexed below.
    ASSERT_EQ(screen->m_PopupJob.size(), 2u);
    // Reads the state anew on each call. It asks for ActiveInHierarchy because a popup list can
    // itself be active while a parent that is switched off hides it.
    const auto standing = [screen] {
        return std::vector<bool>{screen->m_PopupJob[0]->Owner().ActiveInHierarchy(),
                                 screen->m_PopupJob[1]->Owner().ActiveInHierarchy()};
    };
    EXPECT_EQ(standing(), (std::vector<bool>{true, false}));
    for (const auto* list : {screen->m_PopupJob[0].Get(), screen->m_PopupElem[0].Get()}) {
        // A list takes a touch only through a collider on its widget, so both the job list and the
        // element list of the bar in use must have one.
        const auto* touch = list->Owner().GetComponent<eng::GuiWidget>();
        ASSERT_TRUE(touch);
        EXPECT_TRUE(touch->HasCollider()) << list->Owner().Name();
    }
    screen->m_Toggles[static_cast<std::size_t>(screen->m_CoreToggleIndex)]->Set(true);
    EXPECT_EQ(standing(), (std::vector<bool>{false, true})) << "the core page's own bar";
    // Going back proves that the bars change over in both directions and not only on the way to
    // the core page.
    screen->m_Toggles[0]->Set(true);
    EXPECT_EQ(standing(), (std::vector<bool>{true, false}));
}

// An element filter names itself in every title; a rebuild of the same page reuses the pooled groups and
// cards.
TEST_F(HeroBookTest, AnElementChoiceTitlesTheGroupsAndReusesThePools) {
    NGameBooksRootGui* screen = OpenScreen();
    ASSERT_TRUE(screen);
    // The argument true counts inactive cards as well, so cards waiting in the pool are part of
    // the number.
    const std::size_t cards = screen->Owner().GetComponentsInChildren<NUpdateCardInstInfo>(true).size();
    // Choosing by the popup's own item text runs the same change handler as a player's choice.
    // Item 1 is Fire, as the next check shows.
    screen->m_PopupElem[0]->SetValue(screen->m_PopupElem[0]->Items()[1]);
    EXPECT_EQ(NGameBooksRootGui::sm_SortElem, SortElemental::Fire);
    const std::string fire = NUtil::Localize("Label_Elemental_Fire");
    // Groups 2, 4 and 6 drop out because their heroes are of water, water and wind. The rest keep
    // their category numbers and are not counted anew.
    EXPECT_EQ(Shown(*screen), (std::vector<std::string>{
                                  "1CardGroup: " + NUtil::Localize("Label_Book_Category_King") + " - " +
                                      fire + " | 0card=101- 1card=100",
                                  "3CardGroup: " + NUtil::Localize("Label_Book_Category_Warrior") + " - " +
                                      fire + " | 0card=101- 1card=100 2card=300",
                                  "7CardGroup: " + NUtil::Localize("Label_Book_Category_Core") + " - " +
                                      fire + " | 0card=320-",
                              }));
    // Six groups were built and three are still shown, which leaves three in the pool.
    EXPECT_EQ(screen->m_HideGroup->ChildCount(), 3) << "the groups not shown wait in the pool";
    const std::size_t filtered = screen->Owner().GetComponentsInChildren<NUpdateCardInstInfo>(true).size();
    // An equal total means that no card was made or destroyed by the filter: the cards only moved
    // between the groups and the pool, both below the screen.
    EXPECT_EQ(filtered, cards) << "the cards of the groups not shown went back to the card pool";
    screen->UpdateGuiByChange();
    EXPECT_EQ(screen->Owner().GetComponentsInChildren<NUpdateCardInstInfo>(true).size(), filtered)
        << "the same page again makes no card anew";
}

// The core page clears both filters and hides the mode button; a page without a row shows the no-hero
// panel. Choosing the shown page again does nothing.
TEST_F(HeroBookTest, TheCorePageClearsTheFiltersAndAPageWithoutARowShowsNoHero) {
    // Set before the screen opens, to show that opening respects a kept filter: only the Mage
    // group with hero 31 is built.
    NGameBooksRootGui::sm_SortJob = SortJob::Mage;
    NGameBooksRootGui* screen = OpenScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(Shown(*screen).size(), 1u);
    // Page 0 is already on, so this must not count as a page change. If it did, the job filter
    // would be lost, as it is on the way to the core page below.
    screen->m_Toggles[0]->Set(true);
    EXPECT_EQ(NGameBooksRootGui::sm_SortJob, SortJob::Mage) << "the page shown already";
    screen->m_Toggles[static_cast<std::size_t>(screen->m_CoreToggleIndex)]->Set(true);
    EXPECT_EQ(NGameBooksRootGui::sm_LastSelected, screen->m_CoreToggleIndex);
    EXPECT_EQ(NGameBooksRootGui::sm_SortJob, SortJob::AllJob);
    EXPECT_EQ(NGameBooksRootGui::sm_SortElem, SortElemental::AllElemental);
    // The table has only the row for page 1, so the core page finds no row and shows no group.
    EXPECT_TRUE(Shown(*screen).empty());
    EXPECT_TRUE(screen->m_NotExistHero->ActiveSelf());
    EXPECT_FALSE(screen->m_RelationshipBtnObj->ActiveSelf());
    EXPECT_EQ(screen->m_BookMode, NGameBooksRootGui::NBookMode::Books);
    screen->m_Toggles[0]->Set(true);
    // Six groups and not one: the Mage filter was cleared by the core page and does not come back
    // with the first page.
    EXPECT_EQ(Shown(*screen).size(), 6u);
    EXPECT_TRUE(screen->m_RelationshipBtnObj->ActiveSelf());
}

// Leaving for a hero's detail keeps page, filters, grade order and scroll; the screen's back button forgets
// all but the grade order.
TEST_F(HeroBookTest, ThePlaceOutlivesTheSceneUnlessTheBackButtonLeaves) {
    struct Case {
        const char* name;
        bool backButton;
        int page;
        SortJob job;
        float scroll;
    };
    for (const Case& c : {Case{"to the detail and back", false, 0, SortJob::Warrior, 0.5f},
                          Case{"the back button", true, -1, SortJob::AllJob, 0.0f}}) {
        SCOPED_TRACE(c.name);
        // Set inside the loop because the pass before has already changed these statics. The grade
        // order is set to low, which is not the start value, so that a reset would be noticed.
        NGameBooksRootGui::sm_SortJob = SortJob::Warrior;
        NGameBooksRootGui::m_HighLow = false;
        NGameBooksRootGui* screen = OpenScreen();
        ASSERT_TRUE(screen);
        screen->m_UIScrollView->VerticalScrollBar()->SetValue(0.5f);
        if (c.backButton) {
            // The back button has to be pressed while the screen still stands, because what it
            // forgets must not be stored again when the screen is destroyed.
            screen->OnClick_PrepStage();
        }
        // Destroying at once runs the screen's closing code before the next lines read the
        // statics. It is there that page and scroll are stored.
        eng::World::DestroyImmediate(&screen->Owner());
        // SetUp left -1 here, so the 0 in the first case is the page that the screen opened on by
        // itself.
        EXPECT_EQ(NGameBooksRootGui::sm_LastSelected, c.page);
        EXPECT_EQ(NGameBooksRootGui::sm_SortJob, c.job);
        EXPECT_FLOAT_EQ(NGameBooksRootGui::sm_LastScrollVertical, c.scroll);
        EXPECT_FALSE(NGameBooksRootGui::HighLow()) << "the grade order is never reset";
        if (!c.backButton) {
            NGameBooksRootGui* again = OpenScreen();
            EXPECT_FLOAT_EQ(again->m_UIScrollView->VerticalScrollBar()->Value(), 0.5f);
            // The stored scroll is used up by the build that restores it, so a later build does
            // not jump to the old place.
            EXPECT_FLOAT_EQ(NGameBooksRootGui::sm_LastScrollVertical, 0.0f) << "taken by the build";
            EXPECT_EQ(Shown(*again).size(), 1u) << "the warriors again";
            // The second screen is removed as well, so that the next pass does not start with two
            // of them.
            eng::World::DestroyImmediate(&again->Owner());
        }
    }
}

// A page's released heroes by group, each card index once, in king, executor, epic, normal order.
TEST_F(HeroBookTest, ThePagesReleasedHeroesAreListedOnce) {
    // Without a page the result is no list at all, which differs from an empty list.
    EXPECT_FALSE(NGameBooksManager::Effective_CardIndex(nullptr));
    NBookInfoData page;
    page.m_King = {10};
    // Number 0 has no entry in the kind map and must be passed over without adding a card.
    page.m_Executor = {20, 0};
    page.m_Epic = {40};
    page.m_Normal = {30, 10};
    // Each hero number is turned into its card indexes, and hidden rows and repeats are left out:
    // 10 gives 100 but not 101, and the 10 in the normal list adds nothing more. Epic 400 comes
    // before normal 300.
    EXPECT_EQ(NGameBooksManager::Effective_CardIndex(&page), (std::vector<int>{100, 200, 400, 300}))
        << "101 is not released";
}

}  // namespace herobook
