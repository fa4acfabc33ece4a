// The endless league run: its set-up's stop conditions and the trophy question, and the finished run's
// summary with its win rate.
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/modes/challenge/NChallengeContinueDlg.h"
#include "client/modes/challenge/NChallengeContinueResultDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Stop = NRepeatGameInven::StopOption;

// The expected texts pin rounding to the nearest whole number: 2 of 3 is 66.67 percent and reads
// "67%", where cutting off the decimals would give "66%". The 0 of 0 row pins that an empty run
// gives "0%" instead of the result of a division by zero.
TEST(LeagueContinueRateTest, TheWinRateIsAWholePercentageAndARunWithoutResultsHasNone) {
    struct Case {
        std::size_t wins, total;
        const char* text;
    } cases[] = {{2, 3, "67%"}, {3, 3, "100%"}, {0, 5, "0%"}, {0, 0, "0%"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NChallengeContinueResultDlg::WinningRateText(c.wins, c.total), c.text)
            << c.wins << "/" << c.total;
    }
}

// Gives each test a screen, a fresh repeat-run store and a user account as scene components. The
// dialogs under test are handed neither store, so both must exist before a dialog is used.
class LeagueContinueTest : public testsupport::ClientTest {
public:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    }
    // Builds the set-up dialog without its template: four toggles are created under the dialog's
    // object, set to the wanted state and wired to the dialog's fields by hand. Nothing is started
    // here; the caller presses the button by calling ChanllengeContinue on the result.
    NChallengeContinueDlg* OpenSetUp(bool lose, bool up, bool down, bool honor) {
        eng::SceneObject* root = eng::SceneObject::Create("Continue");
        auto* dialog = root->AddComponent<NChallengeContinueDlg>();
        // The states and the toggle fields below are matched by index, so the two arrays must keep
        // the same order: defeat, promotion, demotion, trophy cap. Reordering only one of them
        // would tie a state to the wrong condition.
        const bool states[] = {lose, up, down, honor};
        eng::Ref<eng::GuiToggle>* toggles[] = {&dialog->m_checkLose, &dialog->m_checkRankUp,
                                               &dialog->m_checkRankDown, &dialog->m_checkHonorMax};
        for (int i = 0; i < 4; ++i) {
            auto* toggle = eng::SceneObject::Create("Toggle", root)->AddComponent<eng::GuiToggle>();
            toggle->Set(states[i]);
            *toggles[i] = eng::Ref<eng::GuiToggle>(toggle);
        }
        return dialog;
    }
    // Turns the store's stop options into plain pairs, which can be compared as a whole vector. A
    // comparison therefore checks the order, the targets and the absence of extra options at once.
    std::vector<std::pair<Stop, int>> Options() const {
        std::vector<std::pair<Stop, int>> options;
        for (const auto& option : m_Repeat->StopOptions()) {
            options.emplace_back(option.m_StopOption, option.m_Target);
        }
        return options;
    }
    // Plain pointers to components living in scene objects; SetUp fills them anew for each test,
    // and the fixture does not delete them.
    NRepeatGameInven* m_Repeat = nullptr;
    NUserInstance* m_User = nullptr;
};

TEST_F(LeagueContinueTest, TheRunStopsAfterFiveBattlesAndOnEachConditionChosen) {
    const int count = NConstants::CHALLENGE_REPEAT_COUNT_MAX;
    struct Case {
        bool lose, up, down, honor;
        // The battle count comes first in each expected list, then the chosen conditions. With
        // defeat and demotion ticked, the list is RepeatCount, Defeat, DemotionPvp; the target is
        // 1 for these two, while WealthMax carries the kind of wealth as its target.
        std::vector<std::pair<Stop, int>> options;
    } cases[] = {
        {false, false, false, false, {{Stop::RepeatCount, count}}},
        {true, false, true, false, {{Stop::RepeatCount, count}, {Stop::Defeat, 1}, {Stop::DemotionPvp, 1}}},
        {false,
         true,
         false,
         true,
         {{Stop::RepeatCount, count},
          {Stop::PromotionPvp, 1},
          {Stop::WealthMax, static_cast<int>(WealthType::Trophy)}}},
    };
    for (const Case& c : cases) {
        // The same store serves all three cases, so starting a run has to replace the earlier
        // options. If they were added instead, the second case would find four entries where three
        // are expected.
        OpenSetUp(c.lose, c.up, c.down, c.honor)->ChanllengeContinue();
        EXPECT_EQ(Options(), c.options);
        // This holds directly after the call, with no frame run and no question answered: below
        // the trophy cap the run starts at once.
        EXPECT_TRUE(m_Repeat->IsRepeatGame(NGameMode::Challenge));
    }
}

TEST_F(LeagueContinueTest, AtTheTrophyCapThePlayerIsAskedFirstAndNoStartsNothing) {
    // This total brings the account to the trophy cap before the dialog is used. The four toggles
    // stay off, so the question comes from the total itself and not from a ticked stop condition.
    m_User->SetTrophy(999999);
    NChallengeContinueDlg* dialog = OpenSetUp(false, false, false, false);
    dialog->ChanllengeContinue();
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    // While the question is open the run must not have begun; the start waits for the answer.
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Challenge));
    NMessageBoxYesNo::sm_Instance->OnClick_No();
    // A frame passes after the answer, so a start put off to the next frame would show in the
    // check below as well.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Challenge));

    // The same dialog is pressed a second time, which shows that a refusal leaves it usable and
    // that the question is put again.
    dialog->ChanllengeContinue();
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(m_Repeat->IsRepeatGame(NGameMode::Challenge));
}

// Three battles, two won and one drawn: three slots shown, a draw counted as a loss.
TEST_F(LeagueContinueTest, TheSummaryShowsEachBattleAndCountsADrawAsALoss) {
    m_Repeat->Add_RepeatPvpResults(1001, "Brann", NGameResult::WIN);
    // The draw stands between the two wins so that its slot can be told apart by position, and its
    // name carries a colour tag to show whether names are escaped before they are drawn.
    m_Repeat->Add_RepeatPvpResults(1002, "[ff0000]Sela", NGameResult::DRAW);
    m_Repeat->Add_RepeatPvpResults(1003, "Orin", NGameResult::WIN);
    eng::SceneObject* root = eng::SceneObject::Create("Summary");
    auto* summary = root->AddComponent<NChallengeContinueResultDlg>();
    // As many slots are built as a run can have battles, which is more than the three results
    // recorded, so the unused ones can be seen to be hidden.
    for (int slot = 0; slot < NConstants::CHALLENGE_REPEAT_COUNT_MAX; ++slot) {
        eng::SceneObject* object = eng::SceneObject::Create("Slot" + std::to_string(slot), root);
        // The four lists are parallel: index n in each belongs to slot n, so every slot must add
        // one entry to all of them.
        summary->m_Objects.emplace_back(object);
        summary->m_Names.emplace_back(
            eng::SceneObject::Create("Name", object)->AddComponent<eng::GuiLabel>());
        summary->m_Wins.emplace_back(eng::SceneObject::Create("Win", object));
        summary->m_Loses.emplace_back(eng::SceneObject::Create("Lose", object));
    }
    auto label = [&](const char* name) {
        return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, root)->AddComponent<eng::GuiLabel>());
    };
    summary->m_WinningRate = label("Rate");
    summary->m_TotalCount = label("Total");
    summary->m_WinCount = label("Wins");
    summary->m_LoseCount = label("Loses");
    // The drawing is called directly and no frame is run, so all widgets have to be wired before
    // this line.
    summary->UpdateGui();

    std::vector<bool> shown, won;
    for (int slot = 0; slot < NConstants::CHALLENGE_REPEAT_COUNT_MAX; ++slot) {
        shown.push_back(summary->m_Objects[slot].Get()->ActiveSelf());
        // A slot counts as won only with the win mark on and the lose mark off. A slot showing
        // both marks, or neither, comes out as not won.
        won.push_back(summary->m_Wins[slot].Get()->ActiveSelf() &&
                      !summary->m_Loses[slot].Get()->ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    // Only the first three entries are compared, because the marks inside the two hidden slots are
    // never seen and nothing is promised about them.
    EXPECT_EQ(std::vector<bool>(won.begin(), won.begin() + 3), (std::vector<bool>{true, false, true}));
    // The expected text goes through the label's own escaping, so the tag in the name has to
    // appear as typed and must not colour the row.
    EXPECT_EQ(summary->m_Names[1].Get()->Text(), eng::GuiLabel::EscapeMarkup("[ff0000]Sela"));
    // Two wins of three battles give 66.67 percent, rounded to 67; the drawn battle is part of the
    // total.
    EXPECT_EQ(summary->m_WinningRate.Get()->Text(), "67%");
    EXPECT_EQ(summary->m_TotalCount.Get()->Text(), "3");
    EXPECT_EQ(summary->m_WinCount.Get()->Text(), "2");
    EXPECT_EQ(summary->m_LoseCount.Get()->Text(), "1");
}

}  // namespace
