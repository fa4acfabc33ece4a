// The endless repeat's continuation: the checks before the next round, in their order, each ending the
// series with its reason; the count-down and its stop.
#include "client/battle/screen/results/NContinueGui.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/i18n/TermStore.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/CampaignRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

using S = NGameState;

// Gives the tests their own wording for the messages, plus a user and a repeat inventory. Each
// test then sets the tried stage, the battle and the wealth it needs before making the widget.
class RepeatContinuationTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto terms = std::make_shared<eng::TermSource>("test");
        // The round number fills the placeholder, so a series at round 2 opens its box text with
        // "round 2".
        terms->AddTerm("English", "Message_EndlessBattle_RepeatCount", "round {0}");
        // The reasons as the sample pack words them: the box shows the text, which names the reason.
        for (const auto& [key, text] : kReasons) {
            terms->AddTerm("English", key, text);
        }
        // Other sources are dropped first, so that only the wording above can answer a key. The
        // language chosen must be the one the terms were added under.
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().AddSource(terms);
        eng::TermStore::Get().SetCurrentLanguage("English");
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_Repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
    }
    void TearDown() override {
        // The term store is shared by the whole process, so sources and language are put back to
        // empty for the tests that follow.
        eng::TermStore::Get().ClearSources();
        eng::TermStore::Get().SetCurrentLanguage("");
        BattleTest::TearDown();
    }
    NContinueGui* MakeWidget() {
        eng::SceneObject* object = NObjectTemplate::Find(NContinueGui::kPath)->Instantiate();
        return object->GetComponent<NContinueGui>();
    }
    // Gives an empty string when no box text exists, so a missing box shows up as a failed
    // comparison rather than a null access.
    static std::string BoxText() {
        const eng::GuiLabel* text = NOkMessageBox::sm_ContentText.Get();
        return text ? text->Text() : std::string();
    }

    // Pairs of term key and text. The tests compare the text, so each reason needs a wording of
    // its own to be told apart.
    static constexpr std::pair<const char*, const char*> kReasons[] = {
        {"Message_EndlessBattle_StopOption_Crystal", "Stopped: not enough crystals."},
        {"Message_EndlessBattle_StopOption_Gold", "Stopped: not enough gold."},
        {"Message_EndlessBattle_StopOption_CardInven", "Stopped: hero storage is full."},
        {"Message_EndlessBattle_StopOption_Stage", "Stop after this stage"},
        {"Message_EndlessBattle_StopOption_StageMissing", "Stopped: the stage cannot be found."},
        {"NeedToSetDeck", "Put heroes in the troop first."},
    };

    NUserInstance* m_User = nullptr;
    NRepeatGameInven* m_Repeat = nullptr;
};

TEST_F(RepeatContinuationTest, EachCheckBeforeTheNextRoundEndsTheSeriesWithItsReason) {
    struct Case {
        std::uint32_t crystal;
        std::int64_t gold;
        const char* reason;  // null: the round may go on
    };
    // The stage costs 6 crystals: 1 is too few although the gold would do, and 10 passes on to the
    // gold check. There 199 ends the series and 200 is just enough.
    const Case cases[] = {
        {1, 500, "Stopped: not enough crystals."},
        {10, 199, "Stopped: not enough gold."},
        {10, 200, nullptr},
    };
    for (const Case& c : cases) {
        NStageData row;
        row.m_GameMode = NGameMode::Adventure;
        row.m_NeedCrystal = 6;
        testsupport::SetTriedStage(row);
        NGameManager* battle = MakeScreen<NGameManager>();
        // No fight is played, so the battle is put into its reward state by hand before the widget
        // is made.
        battle->m_GameState = S::NGameState_GameReward;
        m_User->SetCrystal(c.crystal);
        m_User->SetGold(c.gold);
        // The 2 in this option is the round the box reports as "round 2". The tests that start a
        // series without options read "round 0".
        m_Repeat->StartRepeatGame(NGameMode::Adventure,
                                  {{NRepeatGameInven::StopOption::RepeatCount, 5, 2, ""}});
        NContinueGui* widget = MakeWidget();
        widget->SetGui(true);
        // The result of SetGui is read after one frame. That is too short for the count-down to
        // end, so the passing row is still showing its widget.
        eng::testing::RunFrames(1);
        if (c.reason) {
            EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure)) << c.reason;
            EXPECT_FALSE(widget->Owner().ActiveSelf()) << c.reason;
            EXPECT_EQ(BoxText(), std::string("round 2\n") + c.reason);
        } else {
            EXPECT_TRUE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
            EXPECT_TRUE(widget->Owner().ActiveSelf());
        }
        // Box text and series are shared by the rows: an open box would hand its reason to the
        // next row, and the passing row leaves its series running.
        NOkMessageBox::CloseMessageBox();
        m_Repeat->StopRepeatGame();
        eng::World::DestroyImmediate(&widget->Owner());
        eng::World::DestroyImmediate(&battle->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(RepeatContinuationTest, ARoundWhoseStageIsGoneEndsTheSeriesInsteadOfWaiting) {
    // The tried stage is not among the tables' rows any more.
    NStageData row;
    row.m_GameMode = NGameMode::Adventure;
    // Chapter 99, slot 99 names a stage that this test puts in no table, so looking it up must
    // fail.
    row.m_Chapter = 99;
    row.m_Slot = 99;
    testsupport::SetTriedStage(row);
    NGameManager* battle = MakeScreen<NGameManager>();
    battle->m_GameState = S::NGameState_GameReward;
    m_User->SetGold(500);
    m_Repeat->StartRepeatGame(NGameMode::Adventure);
    NContinueGui* widget = MakeWidget();
    widget->SetGui(true);
    eng::testing::RunFrames(1);
    // The missing stage does not stop the widget from opening; it is noticed only when the next
    // round is to start.
    ASSERT_TRUE(widget->Owner().ActiveSelf());
    // 50 frames of 0.1 s make 5 s, more than the half second of lead and the count from three
    // together, so the start of the next round is reached.
    eng::testing::RunFrames(50, 0.1f);
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
    EXPECT_EQ(BoxText(), "round 0\nStopped: the stage cannot be found.");
    EXPECT_FALSE(widget->Owner().ActiveSelf());
    (void)battle;
}

TEST_F(RepeatContinuationTest, ARoundWithAnEmptyTroopEndsTheSeriesSayingSo) {
    // The stage stands in the tables and the crystals suffice, but troop 1 holds no hero.
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    // The tables must be filled and then built before a stage can be found in them.
    testsupport::SetChapterOneAdventure(*data, 1);
    data->BuildStageInfo();
    // A copy of the table's own row becomes the tried stage, so the lookup that fails in the test
    // above succeeds here and the empty troop is what remains to stop the round.
    NStageData row = *data->FindStageData(1, 1, NLevelOfDifficulty::Easy);
    testsupport::SetTriedStage(row);
    NGameManager* battle = MakeScreen<NGameManager>();
    battle->m_GameState = S::NGameState_GameReward;
    m_User->SetGold(500);
    m_User->SetCrystal(50);
    m_Repeat->StartRepeatGame(NGameMode::Adventure);
    NContinueGui* widget = MakeWidget();
    // Called directly, without SetGui or a count-down. False means that no round was started, and
    // the series has already ended when the call returns.
    EXPECT_FALSE(widget->RepeatAdv());
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
    EXPECT_EQ(BoxText(), "round 0\nPut heroes in the troop first.");
    (void)battle;
}

TEST_F(RepeatContinuationTest, TheCountDownRunsFromThreeAndTheEndButtonStopsIt) {
    NStageData row;
    row.m_GameMode = NGameMode::Adventure;
    testsupport::SetTriedStage(row);
    NGameManager* battle = MakeScreen<NGameManager>();
    battle->m_GameState = S::NGameState_GameReward;
    m_User->SetGold(500);
    m_Repeat->StartRepeatGame(NGameMode::Adventure);
    NContinueGui* widget = MakeWidget();
    widget->SetGui(true);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(widget->Owner().ActiveSelf());
    EXPECT_EQ(widget->m_RepeatCounter->Text(), "3");
    // Half a second, then the whole seconds left: 2 from 2.9 s down to 2.0 s.
    eng::testing::RunFrames(6, 0.1f);
    // Six frames are 0.6 s: half a second of lead, then 0.1 s of counting. That leaves about 2.9
    // s, shown as 2 because the fraction is dropped.
    EXPECT_EQ(widget->m_RepeatCounter->Text(), "2");
    eng::testing::RunFrames(9, 0.1f);
    // Nine more frames bring the two runs to 1.5 s, where the label has moved on from 2 to 1.
    EXPECT_EQ(widget->m_RepeatCounter->Text(), "1");

    widget->Yes_EndContinue();
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure));
    // Four more seconds are longer than what was left of the count, so a count still running would
    // have changed the label by now.
    eng::testing::RunFrames(40, 0.1f);
    // The count stopped where it was, and the fade took the widget away.
    EXPECT_EQ(widget->m_RepeatCounter->Text(), "1");
    EXPECT_FALSE(widget->Owner().ActiveSelf());
}

}  // namespace
