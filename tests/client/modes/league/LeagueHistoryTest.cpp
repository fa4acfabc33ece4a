// The league history rows: the outcome and points in their colours, the rows reused between drawings, and a
// visit of oneself refused.
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/challenge/NChallengeHistoryListGui.h"
#include "client/modes/challenge/NChallengeHistoryObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <string>
#include <vector>

namespace {

// The key under which SetUp registers the row template and MakePage looks it up; both must use the
// same one.
constexpr const char* kRowPath = "Resources/Test/LeagueHistoryRow";

// A loss keeps its minus sign inside the red tag, while a gain gets no plus sign. Zero points fall
// on the blue side, so the colour changes below zero and not at it.
TEST(LeagueHistoryPointsTest, PointsWonAreBlueAndPointsLostRedWithTheirSignOnly) {
    struct Case {
        std::int32_t points;
        const char* text;
    } cases[] = {{15, "[0054ff]15"}, {-12, "[cb0202]-12"}, {0, "[0054ff]0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NChallengeHistoryObjGui::PointText(c.points), c.text) << c.points;
    }
}

class LeagueHistoryTest : public modestest::ModeServerTest {
public:
    // Registers a builder for a small row holding just the widgets these tests read: the outcome
    // label and the two side markers. It has to run before MakePage, which finds the template by
    // its path.
    void SetUp() override {
        ModeServerTest::SetUp();
        NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) {
            auto* row = root.AddComponent<NChallengeHistoryObjGui>();
            row->m_WinLose = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create("WinLose", &root)->AddComponent<eng::GuiLabel>());
            // The order fixes the meaning of the indices: entry 0 is the attack marker and entry 1
            // the defence marker. The checks on m_AttDefObjs below rely on it.
            for (const char* marker : {"Attack", "Defence"}) {
                row->m_AttDefObjs.emplace_back(eng::SceneObject::Create(marker, &root));
            }
        });
    }
    // The history page with its grid and the test's row template.
    static NChallengeHistoryListGui* MakePage() {
        eng::SceneObject* page = eng::SceneObject::Create("History");
        auto* history = page->AddComponent<NChallengeHistoryListGui>();
        history->m_Grid =
            eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", page)->AddComponent<eng::GuiGrid>());
        // The page gets the registered template as its row pattern and adds rows to the grid from
        // it when a history is drawn.
        history->m_Child = NObjectTemplate::Find(kRowPath);
        return history;
    }
    // Makes one history entry. The type picks the side marker, 0 for attack and 1 for defence, and
    // the rival number is what a visit would go to.
    static NetPvpHistoryInfo Record(std::uint8_t type, NGameResult result, std::uint64_t rival) {
        NetPvpHistoryInfo record;
        record.type = type;
        record.gameresult = result;
        record.t_user_seq = rival;
        record.t_nick_name = "rival";
        return record;
    }
};

TEST_F(LeagueHistoryTest, RowsAreReusedAndShowTheOutcomeAndTheSide) {
    NChallengeHistoryListGui* history = MakePage();
    std::vector<std::optional<NetPvpHistoryInfo>> records;
    // The side alternates with the index and only entry 0 is a draw. Row 0 is thus a drawn attack
    // and row 1 a won defence, the two rows looked at below.
    for (int i = 0; i < 20; ++i) {
        records.push_back(
            Record(static_cast<std::uint8_t>(i % 2), i == 0 ? NGameResult::DRAW : NGameResult::WIN, 7));
    }
    history->UpdateGuiByPvpHistoryList(records);
    // The second drawing gets the same 20 records. If it added rows instead of filling the present
    // ones, the grid would hold 40 children.
    history->UpdateGuiByPvpHistoryList(records);
    eng::testing::RunFrames(1);
    eng::SceneObject& grid = history->m_Grid.Get()->Owner();
    EXPECT_EQ(grid.ChildCount(), 20) << "the second drawing reuses the rows";
    const auto* draw = grid.GetChild(0)->GetComponent<NChallengeHistoryObjGui>();
    // The label is wholly empty for a draw, without even a colour tag.
    EXPECT_EQ(draw->m_WinLose.Get()->Text(), "") << "a draw shows no outcome";
    EXPECT_TRUE(draw->m_AttDefObjs[0].Get()->ActiveSelf());
    EXPECT_FALSE(draw->m_AttDefObjs[1].Get()->ActiveSelf());
    const auto* win = grid.GetChild(1)->GetComponent<NChallengeHistoryObjGui>();
    // The outcome word is looked up through the same localisation call the row's text is expected
    // to match, so the check does not depend on the language loaded.
    EXPECT_EQ(win->m_WinLose.Get()->Text(), "[0054ff]" + NUtil::Localize("Label_Win"));
    EXPECT_TRUE(win->m_AttDefObjs[1].Get()->ActiveSelf());
}

// A shorter answer keeps its rows in order, named by their place in the answer (an empty entry skipped),
// and hides the rows left over.
TEST_F(LeagueHistoryTest, AShorterDrawingHidesTheRowsLeftOver) {
    NChallengeHistoryListGui* history = MakePage();
    // Five equal records leave five rows in the grid, more than the next answer needs.
    history->UpdateGuiByPvpHistoryList(
        std::vector<std::optional<NetPvpHistoryInfo>>(5, Record(0, NGameResult::WIN, 7)));
    eng::SceneObject& grid = history->m_Grid.Get()->Owner();
    // Kept to compare identity after the second drawing: the same object must still be the first
    // child, not merely an equal one.
    eng::SceneObject* first = grid.GetChild(0);
    // Three entries with an empty one in the middle fill two rows. The second row is named
    // History2, since its entry has index 2 in the answer, and the remaining three of the five
    // rows are hidden.
    history->UpdateGuiByPvpHistoryList(
        {Record(0, NGameResult::WIN, 7), std::nullopt, Record(1, NGameResult::LOSE, 8)});
    // Hidden rows stay in the grid as children, ready for a longer answer, so the count remains
    // five.
    ASSERT_EQ(grid.ChildCount(), 5);
    std::vector<std::string> shown;
    // The rows are read in child order, so the comparison below checks their order as well as
    // their names.
    for (int i = 0; i < grid.ChildCount(); ++i) {
        if (grid.GetChild(i)->ActiveSelf()) {
            shown.push_back(grid.GetChild(i)->Name());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"History0", "History2"}));
    EXPECT_EQ(grid.GetChild(0), first) << "the first row is used again";
}

TEST_F(LeagueHistoryTest, VisitingOneselfIsRefusedAndSendsNothing) {
    // The player's own number is set to 77, the same as the rival's in the record below; this
    // match is what makes the visit one to oneself.
    NConfigManager::SetLastSessionKey("77");
    auto* row = eng::SceneObject::Create("Row")->AddComponent<NChallengeHistoryObjGui>();
    row->SetPvpHistoryInfo(Record(0, NGameResult::WIN, 77));
    row->OnClick_Visit();
    // The queue is run before the counting, so a request that had been queued would have reached
    // the server by then.
    ASSERT_TRUE(RunQueue());
    // Stops the test if no message box was opened, since the next line reads its label.
    ASSERT_NE(NOkMessageBox::sm_ContentText.Get(), nullptr);
    EXPECT_EQ(NOkMessageBox::sm_ContentText.Get()->Text(), NUtil::Localize("ERROR_VISIT_MYSELF"));
    EXPECT_EQ(m_Server->PostCount("Visit"), 0u);
}

}  // namespace
