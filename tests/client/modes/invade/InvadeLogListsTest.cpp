// The invasion battle log and ranking lists: a log row per entry rebuilt on each redraw, the log's dirty flag
// cleared at start without a request, nothing drawn while inactive, and the ranking only cleared.
#include "client/modes/invade/NInvadeLogGui.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NInvadeObjectBaseGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiScrollView.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <string>

namespace {

// Feeds battle log entries through the shared invade manager and looks at the rows that the log
// and ranking lists put under their grids. MakeList wires a list by hand with a scroll view, a
// grid and a row template, and UpdateGui redraws it from the manager's data. The tests change
// ListBattleLog, redraw and read the grid's child count. The last test takes both lists from the
// invasion screen's own template instead.
constexpr const char* kInvadeLogRowPath = "tests/invade/LogRow";

class InvadeLogListsTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // A bare row without labels or stars is enough here, as these tests read the entry back
        // from the row's component.
        NObjectTemplate::Register(kInvadeLogRowPath, "UI", [](eng::SceneObject& root) { root.AddComponent<NInvadeObjectBaseGui>(); });
    }
    template <typename List>
    List* MakeList(bool active) {
        eng::SceneObject* object = eng::SceneObject::Create("List");
        // Set before the list component is added, so an inactive list has at no time been active.
        object->SetActive(active);
        auto* list = object->AddComponent<List>();
        list->mScrollView = eng::Ref<eng::GuiScrollView>(object->AddComponent<eng::GuiScrollView>());
        list->mGrid = eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", object)->AddComponent<eng::GuiGrid>());
        list->mChildPrefab = NObjectTemplate::Find(kInvadeLogRowPath);
        return list;
    }
    static NInvadeBattleLogInfo Entry(const std::string& name) {
        NInvadeBattleLogInfo entry;
        entry.enemy_nick_name = name;
        return entry;
    }
};

TEST_F(InvadeLogListsTest, TheLogDrawsOneRowPerEntryAndRebuildsOnRedraw) {
    m_Invade->ListBattleLog = {Entry("Brann"), Entry("Sela")};
    // Set by hand, so that finding it false after the frame shows that the list cleared it.
    m_Invade->m_DirtyFlag_Log = true;
    // Taken before the list exists, so a request sent while it starts would be noticed.
    const std::size_t requests = m_Server->Requests().size();
    NInvadeLogGui* log = MakeList<NInvadeLogGui>(true);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(m_Invade->m_DirtyFlag_Log);
    EXPECT_EQ(m_Server->Requests().size(), requests) << "no request for the log";
    eng::SceneObject& rows = log->mGrid.Get()->Owner();
    ASSERT_EQ(rows.ChildCount(), 2);
    // The second row holds the second entry: rows keep the order of ListBattleLog.
    EXPECT_EQ(rows.GetChild(1)->GetComponent<NInvadeObjectBaseGui>()->INVADE_LOGINFO()->enemy_nick_name, "Sela");
    m_Invade->ListBattleLog.pop_back();
    log->UpdateGui();
    // No frame runs between the redraw and this count, so the old rows must leave the grid at
    // once. If they stayed, the count would be 3: two old rows and one new.
    EXPECT_EQ(rows.ChildCount(), 1) << "the old rows go";
    m_Invade->ListBattleLog.clear();
    log->UpdateGui();
    EXPECT_EQ(rows.ChildCount(), 0);
}

TEST_F(InvadeLogListsTest, AnInactiveLogDrawsNothingAndTheRankingIsOnlyCleared) {
    m_Invade->ListBattleLog = {Entry("Brann")};
    NInvadeLogGui* log = MakeList<NInvadeLogGui>(false);
    // Called directly, so the empty grid comes from the list being inactive and not from a draw
    // that was never asked for.
    log->UpdateGui();
    EXPECT_EQ(log->mGrid.Get()->Owner().ChildCount(), 0);

    NInvadeRankGui* rank = MakeList<NInvadeRankGui>(true);
    // Without this child the grid would be empty from the start, and the zero below would not show
    // that UpdateGui clears it.
    eng::SceneObject::Create("Stale", &rank->mGrid.Get()->Owner());
    rank->UpdateGui();
    EXPECT_EQ(rank->mGrid.Get()->Owner().ChildCount(), 0);
}

}  // namespace

namespace {

// The invasion screen's sample template: the log and the ranking beside the history, the log's entries in the
// sample row with its labels and stars.
TEST_F(InvadeLogListsTest, TheInvasionScreenPlacesTheLogAndTheRankingWithTheirRows) {
    // Filled before the screen is created, because the log draws by itself in the first frame.
    m_Invade->ListBattleLog = {Entry("Brann")};
    // Two steps cleared light the stars at index 0 and 1 and leave index 2 dark, so the checks
    // below sit on both sides of the limit.
    m_Invade->ListBattleLog[0].clear_step = 2;
    std::optional<NObjectTemplate> screen = NObjectTemplate::Find(NInvadeManager::kMainGuiPath);
    ASSERT_TRUE(screen);
    eng::SceneObject* root = screen->Instantiate();
    eng::testing::RunFrames(1);
    NInvadeLogGui* log = root->GetComponentInChildren<NInvadeLogGui>();
    NInvadeRankGui* rank = root->GetComponentInChildren<NInvadeRankGui>();
    ASSERT_NE(log, nullptr);
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(log->Owner().Parent()->Name(), "InfoMode");
    EXPECT_TRUE(rank->mChildPrefab && rank->mRankingIcon.Get() && rank->mRakingLabel.Get() &&
                rank->mLastSelectToggle.Get());
    eng::SceneObject& rows = log->mGrid.Get()->Owner();
    ASSERT_EQ(rows.ChildCount(), 1);
    const NInvadeObjectBaseGui* row = rows.GetChild(0)->GetComponent<NInvadeObjectBaseGui>();
    ASSERT_NE(row, nullptr);
    // The row was made while the first frame ran, so it gets a frame of its own before its label
    // and stars are read.
    eng::testing::RunFrames(1);
    EXPECT_EQ(row->m_TxUserName->Text(), "Brann");
    ASSERT_EQ(row->m_GradeSprites.size(), 3u);
    EXPECT_TRUE(row->m_GradeSprites[1]->ActiveSelf());
    EXPECT_FALSE(row->m_GradeSprites[2]->ActiveSelf());
    EXPECT_EQ(rank->mGrid.Get()->Owner().ChildCount(), 0);
}

}  // namespace
