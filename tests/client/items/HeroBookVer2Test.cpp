// The third hero book screen: one job at a time in a single grid filled at the end of the frame (the
// book row's order, each hero's forms by grade), the collection tabs with their reward button, the core
// page keeping the chosen job, the content locks, a second build in one frame, and the place kept across
// the detail.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NBookInfoData.h"
#include "client/data/NCardData.h"
#include "client/data/NCollectData.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/items/books/NGameBooksRootGui.h"
#include "client/items/books/NGameBooksRootGuiVer2.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace herobookver2 {

using Job = NGameBooksRootGuiVer2::SortJob;
using Cards = std::vector<std::string>;

// Each row is marked as shown, so a card absent from an expected grid is absent because of its
// kind, job or page and not because it is hidden.
NCardData Hero(int index, int kind, NJobType job, int grade) {
    NCardData row;
    row.m_CardIndex = index;
    row.m_CardKinds = kind;
    row.m_JobType = job;
    row.m_InitGrade = grade;
    row.m_bShow = true;
    return row;
}

// Page 1: king 10 (forms 100 grade 3 and 101 grade 5), normal 31 (mage 310), 30 (warrior 300), 32 (core
// 320), epic 40 (hunter 400) and one collection set, 500 (heroes 300, 999 without a row, 100, 300 again).
// Page 2 is the core page: normal 32 and 30. The library holds 100 and 300.
class HeroBookVer2Test : public testsupport::ClientTest {
protected:
    // Every static the screen keeps its place in is reset before a test opens it. The tables and
    // the user must also be in place by then, since Open() builds the grid from them.
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        // These statics outlive the screen object, which the last test relies on, so a job or
        // place left by an earlier test would decide what the next Open() shows.
        NGameBooksRootGuiVer2::sm_SortJob = Job::King;
        NGameBooksRootGuiVer2::m_LastJob = Job::King;
        NGameBooksRootGuiVer2::sm_LastSelected = -1;
        NGameBooksRootGuiVer2::sm_LastScrollVertical = 0.0f;
        // The flag belongs to the base class and is static too. With it true, card 101 of grade 5
        // is expected ahead of card 100 of grade 3.
        NGameBooksRootGui::m_HighLow = true;
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NCardData> rows = {
            Hero(100, 10, NJobType::Warrior, 3), Hero(101, 10, NJobType::Warrior, 5),
            Hero(300, 30, NJobType::Warrior, 3), Hero(310, 31, NJobType::Mage, 3),
            Hero(320, 32, NJobType::Core, 4),    Hero(400, 40, NJobType::Hunter, 6),
        };
        // The kind map is filled by hand from the same rows: kind 10 gets cards 100 and 101 in
        // that order, the other kinds one card each. This has to come before the rows are moved
        // into the card table below.
        m_Data->m_CardKindMap.clear();
        for (const NCardData& row : rows) {
            m_Data->m_CardKindMap[row.m_CardKinds].push_back(row.m_CardIndex);
        }
        heroes::SetCardRows(*m_Data, std::move(rows));
        std::vector<NBookInfoData> pages(2);
        pages[0].m_Index = 1;
        pages[0].m_King = {10};
        pages[0].m_Normal = {31, 30, 32};
        pages[0].m_Epic = {40};
        pages[0].m_Collect = {500};
        pages[1].m_Index = 2;
        // Of these two kinds only 32 has a core hero, so the core page should show card 320 and
        // leave out the warrior 300.
        pages[1].m_Normal = {32, 30};
        testsupport::SetTableRows(m_Data->m_BookInfoDataLoad, m_Data->m_BookInfoDataMap, std::move(pages),
                                  &NBookInfoData::m_Index);
        NCollectData set;
        set.m_Index = 500;
        set.m_Cards = {300, 999, 100, 300};
        testsupport::SetTableRows(m_Data->m_CollectDataLoad, m_Data->m_CollectDataMap, {set},
                                  &NCollectData::m_Index);
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_User->m_UserType = static_cast<UserTypeCode>(3);
        // emplace() starts a fresh library and hands it back for the first entry. The next line
        // dereferences that library, so the order of the two matters.
        m_User->ExistedCardData.emplace()[100] = NCardLIbraryInfo{};
        (*m_User->ExistedCardData)[300] = NCardLIbraryInfo{};
    }

    // The template under kPath must be registered, as the result of Find is used directly. The
    // frames let the grid fill, which happens at the end of a frame and not during the build.
    NGameBooksRootGuiVer2* Open() {
        eng::SceneObject* object = NObjectTemplate::Find(NGameBooksRootGuiVer2::kPath)->Instantiate();
        eng::testing::RunFrames(2);
        return object->GetComponent<NGameBooksRootGuiVer2>();
    }

    // The grid's cards as "name=row" ("-" for not owned).
    static Cards Grid(const NGameBooksRootGuiVer2& screen) {
        // Every child of the grid is counted, so a card left over from an earlier fill shows up as
        // an extra entry. Card 101 in the first place and not owned reads "0card=101-". Ownership
        // is taken from the marker the card displays, not from the user's library.
        Cards out;
        eng::SceneObject& grid = screen.m_UIGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            const auto* card = grid.GetChild(i)->GetComponent<NUpdateCardInstInfo>();
            out.push_back(grid.GetChild(i)->Name() + "=" + std::to_string(card->Card_Data()->m_CardIndex) +
                          (card->m_spNotExistCard->Owner().ActiveSelf() ? "-" : ""));
        }
        return out;
    }

    // Both point at components of scene objects made in SetUp; the fixture itself does not delete
    // them.
    NDataManager* m_Data = nullptr;
    NUserInstance* m_User = nullptr;
};

TEST_F(HeroBookVer2Test, EachJobTabShowsItsHeroesInTheRowsOrderWithTheFormsByGrade) {
    NGameBooksRootGuiVer2* screen = Open();
    ASSERT_TRUE(screen);
    // An empty cards list also means that the no-hero panel is expected.
    struct Case {
        Job job;
        Cards cards;
        bool reward;
    };
    // All cases run on one screen, one after the other, so each also shows that the previous job's
    // cards are gone. Ending on Warrior checks that the reward button disappears again after the
    // collection tabs.
    const Case cases[] = {
        {Job::King, {"0card=101-", "1card=100"}, false},
        {Job::Mage, {"0card=310-"}, false},
        {Job::Epic, {"0card=400-"}, false},
        // The set's heroes in its order, each once; a card index without a row gets no card.
        {Job::Collect_01, {"0card=300", "1card=100"}, true},
        // The page has no second set: the no-hero panel beside the reward button.
        {Job::Collect_02, {}, true},
        {Job::Warrior, {"0card=300"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.job));
        // The job's enum value is the index into m_Jobs, so the toggles have to stand in the order
        // of the enum.
        screen->m_Jobs[static_cast<std::size_t>(c.job)]->Set(true);
        // The toggle only asks for a new grid. Reading it before the frame ends would still give
        // the previous job's cards.
        eng::testing::RunFrames(1);
        EXPECT_EQ(Grid(*screen), c.cards);
        EXPECT_EQ(screen->m_BtnCollectReward->ActiveSelf(), c.reward);
        EXPECT_EQ(screen->m_NotExistHero->ActiveSelf(), c.cards.empty());
    }
    screen->OnClick_RewardCollect();  // no collection store: nothing happens
}

TEST_F(HeroBookVer2Test, TheCorePageKeepsTheChosenJobForTheNextOrdinaryPage) {
    NGameBooksRootGuiVer2* screen = Open();
    // m_Toggles holds the page tabs from zero, so index 1 is the second page.
    screen->m_Toggles[1]->Set(true);
    eng::testing::RunFrames(1);
    EXPECT_EQ(NGameBooksRootGuiVer2::sm_SortJob, Job::Core);
    EXPECT_EQ(Grid(*screen), (Cards{"0card=320-"}));
    // A job picked on the core page leaves the grid as it is but is remembered: the first page,
    // reopened below, comes up on Mage and not on King, the job chosen before the core page.
    screen->m_Jobs[static_cast<std::size_t>(Job::Mage)]->Set(true);
    eng::testing::RunFrames(1);
    EXPECT_EQ(Grid(*screen), (Cards{"0card=320-"}));
    screen->m_Toggles[0]->Set(true);
    eng::testing::RunFrames(1);
    EXPECT_EQ(NGameBooksRootGuiVer2::sm_SortJob, Job::Mage);
    EXPECT_EQ(Grid(*screen), (Cards{"0card=310-"}));
}

TEST_F(HeroBookVer2Test, TwoBuildsInOneFrameFillTheGridOnce) {
    NGameBooksRootGuiVer2* screen = Open();
    // Open() has already filled the grid once. Both calls fall before the end of the same frame,
    // so a fill for each of them would leave four cards or more instead of two.
    screen->UpdateGuiByChange();
    screen->UpdateGuiByChange();
    eng::testing::RunFrames(1);
    EXPECT_EQ(Grid(*screen), (Cards{"0card=101-", "1card=100"}));
}

TEST_F(HeroBookVer2Test, TheLocksHideTheCollectionTabsAndTheRelationsMode) {
    // The policy is set before Open(), so the screen is built with the locks already in force.
    m_Data->m_PolicyData = std::make_shared<NPolicyData>();
    m_Data->m_PolicyData->m_LockContent = {{NPlatform::Android, NPolicyLockContent::CollectBook},
                                           {NPlatform::Android, NPolicyLockContent::HeroRelation}};
    NGameBooksRootGuiVer2* screen = Open();
    // Tab 6 is the control: the collection lock takes away tabs 7 and 8 and leaves the one before
    // them.
    EXPECT_TRUE(screen->m_Jobs[6]->Owner().ActiveSelf());
    EXPECT_FALSE(screen->m_Jobs[7]->Owner().ActiveSelf());
    EXPECT_FALSE(screen->m_Jobs[8]->Owner().ActiveSelf());
    EXPECT_FALSE(screen->m_RelationshipBtnObj->ActiveSelf());
    EXPECT_FALSE(screen->m_AlphaRelationDlgObj->Owner().ActiveSelf());
}

TEST_F(HeroBookVer2Test, RelationsModeSurvivesAPageChange) {
    NGameBooksRootGuiVer2* screen = Open();
    // The mode changes within the toggle's own callback; no frame is run before it is checked.
    screen->m_RelationshipBtnObj->GetComponent<eng::GuiToggle>()->Set(true);
    EXPECT_EQ(screen->m_BookMode, NGameBooksRootGuiVer2::NBookMode::Relations);
    EXPECT_EQ(screen->m_RelationshipIdx, 0);
    screen->m_Toggles[1]->Set(true);
    eng::testing::RunFrames(1);
    EXPECT_EQ(screen->m_BookMode, NGameBooksRootGuiVer2::NBookMode::Relations);
    // The index follows the page, from 0 on the first to 1 on the second, while the mode stays as
    // it was.
    EXPECT_EQ(screen->m_RelationshipIdx, 1);
}

TEST_F(HeroBookVer2Test, ThePlaceOutlivesTheDetailVisitAndTheBackButtonForgetsIt) {
    NGameBooksRootGuiVer2* screen = Open();
    screen->m_Jobs[static_cast<std::size_t>(Job::Epic)]->Set(true);
    eng::testing::RunFrames(1);
    // The first screen is destroyed and a frame run before the second opens, so whatever the
    // second one knows of the Epic tab can only come from the statics.
    eng::World::Destroy(&screen->Owner());
    eng::testing::RunFrames(1);
    screen = Open();
    EXPECT_TRUE(screen->m_Jobs[static_cast<std::size_t>(Job::Epic)]->Value());
    EXPECT_EQ(Grid(*screen), (Cards{"0card=400-"}));
    // This is the way out that forgets the place. The statics are read after the screen is gone,
    // so a destruction that wrote the old place back would be noticed.
    screen->OnClick_PrepStage();
    eng::World::Destroy(&screen->Owner());
    eng::testing::RunFrames(1);
    EXPECT_EQ(NGameBooksRootGuiVer2::sm_LastSelected, -1);
    EXPECT_EQ(NGameBooksRootGuiVer2::sm_SortJob, Job::King);
    EXPECT_EQ(NGameBooksRootGuiVer2::m_LastJob, Job::King);
}

}  // namespace herobookver2
