// Endless battle: when a stop condition ends the run and what it says, the set-up dialogs that start it,
// and the summary panel of what the run gathered.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NAdventureGameContinueCountDlg.h"
#include "client/modes/adventure/NAdventureGameContinueDlg.h"
#include "client/modes/adventure/NPanelRepeatRewardGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/RewardRecords.h"
#include "tests/support/TableRows.h"
#include "tests/support/TestTerms.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Repeat = NRepeatGameInven;
using Opt = Repeat::StopOption;
using modestest::ModeServerTest;
using namespace heroes::troops;

using testsupport::Reward;

// Covers a run of repeated battles from three sides: the store of stop options and gathered
// rewards, the dialogs that set a run up, and the panel that sums it up. SetRepeatGame selects a
// run and drops what the last one left; after a round the stops are compared with their targets,
// which decides whether to go on and what to say. Stopping keeps the rewards, so that the panel
// can still read them. A start from the set-up dialog needs a tried stage, which tests choose
// before they press it.
class EndlessBattleTest : public ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        eng::SceneObject* object = eng::SceneObject::Create("Repeat");
        // The store has to survive scene loads, since a run reaches across the battles it repeats.
        object->DontDestroyOnLoad();
        m_Repeat = object->AddComponent<Repeat>();
        heroes::SetCardRows(*m_Data, heroes::GroupedRows());
    }
    std::string DoneMessage(bool& goesOn, NGameMode mode = NGameMode::Adventure) const {
        // The text starts out filled so that a call which left it untouched would be noticed: a
        // run that goes on must return an empty message, not the caller's old one.
        std::string message = "stale";
        goesOn = m_Repeat->IsRepeatDoneMessage(mode, message);
        return message;
    }
    template <class Dialog>
    Dialog* Open(const char* path) {
        eng::SceneObject* object = NObjectTemplate::Find(path)->Instantiate();
        // One frame runs so that the dialog has started before a test reads its labels. The result
        // is null if the template does not carry the asked component at its root.
        eng::testing::RunFrames(1);
        return object->GetComponent<Dialog>();
    }
    NAdventureGameContinueDlg* OpenSetUp() {
        return Open<NAdventureGameContinueDlg>(NAdventureGameContinueDlg::kPath);
    }

    Repeat* m_Repeat = nullptr;
    // Short terms with the same {0} places let the tests compare whole messages. Texts that are
    // not listed here, such as the unlimited count, are expected to show as their key.
    testsupport::TestTerms m_Terms{
        {"Message_EndlessBattle_RepeatCount", "round {0}"},
        {"Message_EndlessBattle_StopOption_Defeat", "{0} defeats"},
        {"Message_EndlessBattle_StopOption_RepeatCount", "{0} rounds done"},
        {"Message_EndlessBattle_StopOption_HeroMaxLevel", "{0} is at the cap"},
        {"Message_EndlessBattle_StopOption_WealthMax", "{0} is full"},
        {"Message_EndlessBattle_StopOption_FullEpicGauge", "gauge full"},
        {"WealthType_Trophy", "Trophies"},
    };
};

TEST_F(EndlessBattleTest, AConditionIsDoneAtOrPastItsTargetAndAnUnlimitedRunNeverIs) {
    struct Case {
        const char* name;
        Opt kind;
        int target, current;
        bool done;
    };
    // A stop is done when its current value has reached its target, so 140 of 100 and 4 of 3 count
    // as done. A target of 0 means no limit for the round count, which is why 7 of 0 goes on.
    const Case cases[] = {
        {"below the target", Opt::Defeat, 3, 2, false},
        {"at the target", Opt::Defeat, 3, 3, true},
        {"a hero's experience past its cap", Opt::HeroMaxLevel, 100, 140, true},
        {"a round count stepped over", Opt::RepeatCount, 3, 4, true},
        {"the unlimited run", Opt::RepeatCount, 0, 7, false},
        {"the cancel, done when added", Opt::RepeatCancle, 1, 1, true},
    };
    for (const Case& c : cases) {
        // Selecting the mode again empties the stop list, so front() below is this case's option
        // and not the first one ever added.
        m_Repeat->SetRepeatGame(NGameMode::Adventure);
        m_Repeat->AddStopOption(c.kind, c.target, c.current, "");
        EXPECT_EQ(m_Repeat->StopOptions().front().IsDone(), c.done) << c.name;
        bool goesOn = false;
        DoneMessage(goesOn);
        EXPECT_EQ(goesOn, !c.done) << c.name;
        EXPECT_EQ(m_Repeat->IsStopOptionSatisfaction(), c.done) << c.name;
    }
}

TEST_F(EndlessBattleTest, TheSmallestDoneKindEndsTheRunWithItsMessage) {
    // The hero is joined under number 77, and the message finds its name through that number.
    // Number 78 is used below for a hero that is not held.
    auto hero = heroes::Card(77, 1001);
    NCardTroopInven::TroopDic().TroopJoin(hero);
    struct Stop {
        Opt kind;
        int target, current;
        std::string seq;
    };
    struct Case {
        const char* name;
        std::vector<Stop> stops;
        bool goesOn;
        std::string message;
    };
    // The rounds line takes the current value of the round count stop, 2, and not its target, 9.
    const std::string heroLine = "round 2\n" + hero->GetCardName() + " is at the cap";
    // The order of the kinds decides, not the order of adding: the round count is added first with
    // 2 of 2, but the defeats at 3 of 3 give the message. The rounds line is put in front only if
    // the run has a round count stop that is not itself the one ending it. For a full wealth,
    // target and current both hold the wealth's type, so they match and the type gives the name.
    const Case cases[] = {
        {"nothing done", {{Opt::RepeatCount, 5, 2, ""}, {Opt::Defeat, 3, 1, ""}}, true, ""},
        {"defeat before the round count",
         {{Opt::RepeatCount, 2, 2, ""}, {Opt::Defeat, 3, 3, ""}},
         false,
         "round 2\n3 defeats"},
        {"the round count alone has no rounds line", {{Opt::RepeatCount, 3, 3, ""}}, false, "3 rounds done"},
        {"a hero past its cap",
         {{Opt::RepeatCount, 9, 2, ""}, {Opt::HeroMaxLevel, 50, 80, "77"}},
         false,
         heroLine},
        {"a hero no longer held says only the rounds line",
         {{Opt::RepeatCount, 9, 2, ""}, {Opt::HeroMaxLevel, 50, 80, "78"}},
         false,
         "round 2\n"},
        {"the gauge before the defeats",
         {{Opt::Defeat, 1, 1, ""}, {Opt::FullEpicGauge, 4, 4, ""}},
         false,
         "gauge full"},
        {"a full wealth names it",
         {{Opt::WealthMax, static_cast<int>(WealthType::Trophy), static_cast<int>(WealthType::Trophy), ""}},
         false,
         "Trophies is full"},
    };
    for (const Case& c : cases) {
        m_Repeat->SetRepeatGame(NGameMode::Adventure);
        for (const Stop& s : c.stops) {
            m_Repeat->AddStopOption(s.kind, s.target, s.current, s.seq);
        }
        bool goesOn = false;
        EXPECT_EQ(DoneMessage(goesOn), c.message) << c.name;
        EXPECT_EQ(goesOn, c.goesOn) << c.name;
    }
}

TEST_F(EndlessBattleTest, DefeatsInARowCountAndAClearResetsThem) {
    m_Repeat->SetRepeatGame(NGameMode::Adventure);
    m_Repeat->AddStopOption(Opt::RepeatCount, 0, 0, "");
    m_Repeat->AddStopOption(Opt::Defeat, NConstants::ADVENTURE_REPEAT_FAILED_COUNT, 0, "");
    const int fail = 1;
    // A clear takes off as much as the whole target, which empties the count from any value below
    // it, provided the count is held at 0.
    const int clear = -NConstants::ADVENTURE_REPEAT_FAILED_COUNT;
    // The count goes 1, 2, then 2 - 3 held at 0, then 1 and 2. Without the floor it would stand at
    // -1 after the clear and end at 1.
    for (int change : {fail, fail, clear, fail, fail}) {
        m_Repeat->CountRound(change);
    }
    EXPECT_EQ(m_Repeat->GetStopOptionCurrent(Opt::Defeat), 2);
    bool goesOn = false;
    DoneMessage(goesOn);
    EXPECT_TRUE(goesOn);
    // This is the sixth round and the third defeat in a row, so the defeats reach 3 and the
    // message names both numbers. The unlimited round count still counts rounds, although it
    // cannot end the run.
    m_Repeat->CountRound(fail);
    EXPECT_EQ(DoneMessage(goesOn), "round 6\n3 defeats");
    EXPECT_FALSE(goesOn);
}

TEST_F(EndlessBattleTest, NoModeOrAnUnknownKindNeverRepeats) {
    m_Repeat->SetRepeatGame(NGameMode::Adventure);
    m_Repeat->AddStopOption(Opt::None, 1, 1, "");
    // 10 lies outside the kinds that can stop a run, and such an option is dropped when it is
    // added, as None is.
    m_Repeat->AddStopOption(static_cast<Opt>(10), 1, 1, "");
    EXPECT_TRUE(m_Repeat->StopOptions().empty()) << "only FullEpicGauge..RepeatCancle are stops";
    // This stop is done already, so the refusals below come from the missing mode and not from a
    // lack of anything to report. The last check finds the same stop under the run's own mode.
    m_Repeat->AddStopOption(Opt::RepeatCount, 3, 3, "");
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::None));
    bool goesOn = true;
    EXPECT_EQ(DoneMessage(goesOn, NGameMode::None), "") << "asked for no mode while a run is selected";
    EXPECT_FALSE(goesOn);
    EXPECT_EQ(m_Repeat->GetRepeatDoneOption(NGameMode::None), nullptr);
    ASSERT_NE(m_Repeat->GetRepeatDoneOption(NGameMode::Adventure), nullptr);
}

TEST_F(EndlessBattleTest, ANewRunForgetsTheLastRunsStopsAndRewardsAndKeepsTheAnswersRecords) {
    m_Repeat->StartRepeatGame(NGameMode::Adventure, {{Opt::RepeatCount, 5, 0, ""}});
    // The item comes with a count of 0 and the hero with 1. Over the three calls the item goes 1,
    // then 1 + 0, and the hero goes 1, 2, 3.
    const std::vector<NetRewardData> answer = {Reward(NRewardReposit::ItemInven, 3, 0),
                                               Reward(NRewardReposit::CardInven, 1001, 1)};
    m_Repeat->AddRepeatRewards(answer);
    m_Repeat->AddRepeatRewards(answer);
    m_Repeat->AddRepeatRewards({Reward(NRewardReposit::CardInven, 1001, 1)});
    // Rewards are merged by where they go and by index, so five records become two entries, in the
    // order in which they first came.
    ASSERT_EQ(m_Repeat->RepeatRewards().size(), 2u);
    EXPECT_EQ(m_Repeat->RepeatRewards()[0].RewardCount, 1u) << "a count of 0 is gathered as 1, then adds 0";
    EXPECT_EQ(m_Repeat->RepeatRewards()[1].RewardCount, 3u) << "one more per hero gained";
    EXPECT_EQ(answer[0].RewardCount, 0u) << "the answer's own record is left as it came";
    EXPECT_EQ(answer[1].RewardCount, 1u);

    m_Repeat->StopRepeatGame();
    EXPECT_EQ(m_Repeat->RepeatRewards().size(), 2u) << "kept for the summary";
    // Selecting a mode clears the rewards, so the summary has to be read before the next run is
    // set up.
    m_Repeat->SetRepeatGame(NGameMode::Adventure);
    EXPECT_TRUE(m_Repeat->RepeatRewards().empty());
    EXPECT_TRUE(m_Repeat->StopOptions().empty());
    // A selected mode is not enough for a running repeat; at least one stop option has to be there
    // as well, and an unlimited run therefore carries a round count of 0.
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure)) << "no stop option yet";
}

TEST_F(EndlessBattleTest, TheCountDialogStaysWithinItsBoundsAndFollowsTheSlider) {
    NAdventureGameContinueDlg* setUp = OpenSetUp();
    ASSERT_NE(setUp, nullptr);
    EXPECT_FALSE(setUp->m_ContinueCount->Value());
    // The label shows the term's key, since this term is not among those the fixture defines.
    EXPECT_EQ(setUp->m_lbContinueCount->Text(), "ContinueBattle_Unlimitedness");

    // A click on the unset count opens the count dialog once.
    ASSERT_NE(NManagerBase::sm_BaseInstance.Get(), nullptr);
    setUp->OnClick_ContinueCount();
    eng::testing::RunFrames(1);
    NAdventureGameContinueCountDlg* count = NAdventureGameContinueCountDlg::sm_Instance.Get();
    ASSERT_NE(count, nullptr);
    setUp->OnClick_ContinueCount();
    eng::testing::RunFrames(1);
    EXPECT_EQ(NAdventureGameContinueCountDlg::sm_Instance.Get(), count) << "no second copy";
    EXPECT_EQ(count->ContinueCount(), 2);
    count->OnClick_Dn();
    EXPECT_EQ(count->ContinueCount(), 2) << "down at the floor";
    // 100 is the upper end, where the slider stands at 1, just as 2 is the lower end.
    count->SetContinueCount(100);
    count->OnClick_Up();
    EXPECT_EQ(count->ContinueCount(), 100) << "up at the ceiling";
    EXPECT_FLOAT_EQ(count->m_Slider->Value(), 1.0f);
    // Half way along a range from 2 to 100 is 2 + 0.5 * 98 = 51.
    count->m_Slider->SetValue(0.5f);
    count->OnChange_Count();
    EXPECT_EQ(count->ContinueCount(), 51);
    EXPECT_EQ(count->m_lbCount->Text(), "51");

    count->SetContinueCount(37);
    // OK hands the count to the set-up dialog, which changes its number, its label and its toggle
    // together.
    count->OnClick_OK();
    EXPECT_EQ(setUp->m_ContinueCountMax, 37);
    EXPECT_EQ(setUp->m_lbContinueCount->Text(), "37");
    EXPECT_TRUE(setUp->m_ContinueCount->Value());
    // The same click has two meanings: it opens the count dialog while no count is set, and clears
    // the count once there is one.
    setUp->OnClick_ContinueCount();
    EXPECT_EQ(setUp->m_ContinueCountMax, 0) << "a click on a set count goes back to unlimited";
    EXPECT_FALSE(setUp->m_ContinueCount->Value());
    EXPECT_EQ(setUp->m_lbContinueCount->Text(), "ContinueBattle_Unlimitedness");
}

// A button step that leaves the slider where it was (down at 2, up at 100) must not swallow the next tap on
// the slider: the slider raises no change event for an unchanged value.
TEST_F(EndlessBattleTest, ATapOnTheCountSliderAfterAStepAtABoundSetsTheCount) {
    NAdventureGameContinueDlg* setUp = OpenSetUp();
    ASSERT_NE(setUp, nullptr);
    setUp->OnClick_ContinueCount();
    eng::testing::RunFrames(1);
    NAdventureGameContinueCountDlg* count = NAdventureGameContinueCountDlg::sm_Instance.Get();
    ASSERT_NE(count, nullptr);
    // The widget helpers look things up by scene path, so the path is taken from the opened dialog
    // itself and the test does not rely on the name of the copy.
    const std::string path = count->Owner().Path();
    const std::string slider = path + "/Slider";

    struct Case {
        const char* name;
        float dragTo;  // pixels from the slider's centre before the step; 0: no drag
        const char* button;
        int atBound;
    };
    // The first case has neither drag nor button and starts from the count the dialog opens with.
    // The other two reach an end of the slider first, so that the button's step has nothing left
    // to change.
    const Case cases[] = {
        {"as it opens", 0.0f, nullptr, 2},
        {"down at the floor", -400.0f, "/Btn_Dn", 2},
        {"up at the ceiling", 400.0f, "/Btn_Up", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.dragTo != 0.0f) {
            // The tap that ended the case before left the count at 51, so the drag is needed to
            // bring it back to an end. 400 pixels either way is far enough to get there.
            ASSERT_TRUE(eng::testing::DragWidget(slider, {c.dragTo, 0.0f}));
        }
        if (c.button) {
            ASSERT_TRUE(eng::testing::TapWidget(path + c.button));
        }
        ASSERT_EQ(count->ContinueCount(), c.atBound);

        // The expected 51 is again 2 + 98 / 2. If the step at the bound had left the dialog
        // waiting for a change event, this tap would be ignored and the count would stay at 2 or
        // 100.
        ASSERT_TRUE(eng::testing::TapWidget(slider));  // the centre: half way
        EXPECT_EQ(count->ContinueCount(), 51);
        EXPECT_EQ(count->m_lbCount->Text(), "51");
    }
}

TEST_F(EndlessBattleTest, TheSetUpRegistersTheChosenStopsAndOneLevelCapPerHeroThatCanStillGrow) {
    // Five heroes of the same card stand in slots 1 to 5 of troop 1, told apart by their numbers
    // alone.
    for (std::uint64_t seq = 1; seq <= 5; ++seq) {
        auto hero = heroes::Card(seq, 1001, {Entry{Base, T1, static_cast<std::uint8_t>(seq)}});
        if (seq <= 2) {
            // The first two get the experience of their highest level. Heroes 3, 4 and 5 are then
            // the ones that can still grow and should each get a level stop.
            hero->SetCardExp(NDataManager::GetCardLevelExp(hero->MaxLevel(), hero->GetCardGrade()));
            ASSERT_FALSE(hero->IsPossibleLevelUp());
        }
        NCardTroopInven::TroopDic().TroopJoin(hero);
    }
    NCardTroopInven::SetSelectedTroopsNo(1);
    NAdventureGameContinueDlg* setUp = OpenSetUp();
    setUp->m_HeroMax->Set(true);
    setUp->m_BattleFail->Set(true);
    setUp->OnClick_VibrationOn();
    // No tried stage: the stops were handed over but no run may stay selected.
    setUp->StartRpeatGame();
    EXPECT_EQ(m_Repeat->SeleteGameMode(), NGameMode::None);
    EXPECT_FALSE(m_Repeat->IsRepeatGame(NGameMode::Adventure));

    // With a stage chosen, the same dialog can start the run it could not start just before.
    TryStage(1);
    setUp->StartRpeatGame();
    ASSERT_TRUE(RunQueue());
    std::vector<Opt> kinds;
    for (const Repeat::RepeatStopOption& option : m_Repeat->StopOptions()) {
        kinds.push_back(option.m_StopOption);
    }
    // Five stops in all: the round count, one level stop for each of the three growing heroes, and
    // the defeats. Stops left over from the start without a stage would make this list longer.
    EXPECT_EQ(kinds, (std::vector<Opt>{Opt::RepeatCount, Opt::HeroMaxLevel, Opt::HeroMaxLevel,
                                       Opt::HeroMaxLevel, Opt::Defeat}));
    EXPECT_EQ(m_Repeat->GetStopOptionTarget(Opt::RepeatCount), 0) << "unlimited";
    // Index 1 is the first level stop, right after the round count. Its number 3 shows that heroes
    // 1 and 2 were skipped.
    EXPECT_EQ(m_Repeat->StopOptions()[1].m_Seq, "3");
    EXPECT_EQ(m_Repeat->GetStopOptionTarget(Opt::Defeat), 3);
    EXPECT_TRUE(m_Repeat->Vibration);
    EXPECT_TRUE(NConfigManager::RepeatVibration()) << "kept for the next set-up";
}

TEST_F(EndlessBattleTest, ThePriceIsCheckedBeforeTheRunIsHandedOver) {
    // The stage costs 200 gold, so 199 is one short and 200 is just enough.
    for (const std::uint32_t gold : {199u, 200u}) {
        // Ends a run from the pass before, so that the mode checked below can only have been set
        // by this pass.
        m_Repeat->StopRepeatGame();
        m_User->SetGold(gold);
        NAdventureGameContinueDlg* setUp = OpenSetUp();
        TryStage(1);
        setUp->OnClick_OnContinue();
        EXPECT_EQ(m_Repeat->SeleteGameMode() == NGameMode::Adventure, gold >= 200u) << gold;
        // The dialog is removed whether or not it started a run, so the next pass does not open a
        // second one beside it.
        eng::World::DestroyImmediate(&setUp->Owner());
    }
}

TEST_F(EndlessBattleTest, ARunOfThreeEndsWithTheCountMessage) {
    NCardTroopInven::TroopDic().TroopJoin(heroes::Card(1, 1001, {Entry{Base, T1, 1}}));
    NCardTroopInven::SetSelectedTroopsNo(1);
    // Three rounds at 200 gold each take 600, so gold cannot be what ends this run.
    m_User->SetGold(1000);
    TryStage(1);
    NAdventureGameContinueDlg* setUp = OpenSetUp();
    setUp->UpdateContinueCount(3);
    setUp->OnClick_OnContinue();
    // The start is not posted in the same call as the click, so the test runs on until the server
    // has counted it, and then lets the queue empty.
    ASSERT_TRUE(RunPaced([&] { return m_Server->PostCount("AdventureStart") == 1u; }));
    ASSERT_TRUE(RunQueue());
    ExpectBody("AdventureStart", {"consecutivelyPlay\":1"}, {});

    // Each round is started and cleared on the stand-in, as the result screen's next round does.
    bool goesOn = false;
    // The dialog has already sent the start of round 1, so the loop sends one only from round 2
    // on. The number of posted starts therefore equals the round number.
    for (int round = 1; round <= 3; ++round) {
        if (round > 1) {
            m_Stage->SendStartAdventureGame();
            ASSERT_TRUE(
                RunPaced([&] { return m_Server->PostCount("AdventureStart") == std::size_t(round); }));
            ASSERT_TRUE(RunQueue());
            ExpectBody("AdventureStart", {"consecutivelyPlay\":1"}, {});
        }
        StartBattle(NGameMode::Adventure);
        ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, NGameResult::CLEAR)));
        EndBattle();
        // The stop is checked after the battle has ended, when the clear has been counted: 1 and 2
        // of 3 go on, and 3 of 3 ends the run.
        const std::string message = DoneMessage(goesOn);
        EXPECT_EQ(goesOn, round < 3) << round;
        if (round == 3) {
            EXPECT_EQ(message, "3 rounds done");
        }
    }
}

TEST_F(EndlessBattleTest, TheSummaryShowsTheGoldTotalTheItemsAndTheHeroesGathered) {
    NItemData item;
    item.m_ItemIndex = 501;
    item.m_ItemType = NItemType::Material;
    item.m_ItemName = "Tonic";
    // Only item 501 gets a row. Item 999 is gathered below without one, to show that the panel
    // skips it.
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::vector<NItemData>{item},
                              &NItemData::m_ItemIndex);
    m_Repeat->StartRepeatGame(NGameMode::Adventure, {{Opt::RepeatCount, 5, 0, ""}});
    m_Repeat->AddRepeatRewards(
        {Reward(NRewardReposit::GoldInven, 0, 100), Reward(NRewardReposit::ItemInven, 501, 4),
         Reward(NRewardReposit::ItemInven, 999, 1), Reward(NRewardReposit::CardInven, 1002, 1)});
    // The second batch is added to the first: gold becomes 100 + 50 = 150 and hero 1002 counts 1 +
    // 1 = 2, still as one entry each.
    m_Repeat->AddRepeatRewards(
        {Reward(NRewardReposit::GoldInven, 0, 50), Reward(NRewardReposit::CardInven, 1002, 1)});
    m_Repeat->StopRepeatGame();

    auto* panel = Open<NPanelRepeatRewardGui>(NPanelRepeatRewardGui::kPath);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_lbGetGold->Text(), NUtil::GetMoneyString("150"));
    std::vector<NUpdateItemInfo*> items;
    for (NUpdateItemInfo* view : panel->m_ItemGrid->GetComponentsInChildren<NUpdateItemInfo>(false)) {
        items.push_back(view);
    }
    ASSERT_EQ(items.size(), 1u) << "an item without its row is left out";
    EXPECT_EQ(items[0]->Item_Inst()->ItemCount(), 4);
    EXPECT_EQ(items[0]->m_CountType, NUpdateItemInfo::CountPrintType::Always);
    ASSERT_TRUE(items[0]->m_TxName) << "a row names its item: a count alone says nothing";
    EXPECT_EQ(items[0]->m_TxName->Text(), "Tonic");
    const auto cards = panel->m_CardGrid->GetComponentsInChildren<NUpdateCardInstInfo>(false);
    // Two copies of the hero make one view with a count of 2, not two views.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->CardCnt(), 2);
    EXPECT_TRUE(cards[0]->m_bShwoCardCnt);
    ASSERT_NE(cards[0]->Card_Data(), nullptr);
    EXPECT_EQ(cards[0]->Card_Data()->m_CardIndex, 1002);

    // An empty run shows 0 gold.
    eng::World::DestroyImmediate(&panel->Owner());
    // A new panel is opened after clearing, so the 0 comes from an empty reward list and not from
    // a refresh of the old one.
    m_Repeat->ClearRewards();
    panel = Open<NPanelRepeatRewardGui>(NPanelRepeatRewardGui::kPath);
    EXPECT_EQ(panel->m_lbGetGold->Text(), NUtil::GetMoneyString("0"));
}

}  // namespace

namespace {

TEST_F(EndlessBattleTest, TheFirstRoundGoesThroughTheStartOfItsStagesMode) {
    NCardTroopInven::TroopDic().TroopJoin(heroes::Card(1, 1001, {Entry{Base, T1, 1}}));
    NCardTroopInven::SetSelectedTroopsNo(1);
    struct Case {
        NGameMode mode;
        const char* packet;
    };
    for (const Case& c : {Case{NGameMode::Adventure, "AdventureStart"},
                          Case{NGameMode::CrystalDungeon, "AdventureDungeonStart"}}) {
        // The row is copied before it is changed, so the table's stage 1 keeps its mode, chapter
        // and price for the second pass and for other lookups.
        auto row = std::make_shared<NStageData>(*m_Data->FindStageData(1));
        row->m_GameMode = c.mode;
        row->m_Chapter = 4;
        row->m_NeedCrystal = 6;
        m_Stage->TryGameData().SetTryStageData(row);
        // Put back to 0 so that the 4 expected at the end must have been set by this pass, not
        // left over from the one before.
        m_Stage->SetTryCrystalChapter(0);
        // The server keeps its counts over both passes, so growth by one is checked instead of a
        // fixed number.
        const std::size_t before = m_Server->PostCount(c.packet);
        NAdventureGameContinueDlg* setUp = OpenSetUp();
        // The gold price comes unchanged from the copied stage, while the 6 crystals are the value
        // set on the copy above.
        EXPECT_EQ(setUp->m_lbGoldValue->Text(), "200");
        EXPECT_EQ(setUp->m_lbCrystalNum->Text(), "6");
        setUp->OnClick_OnContinue();
        EXPECT_TRUE(RunPaced([&] { return m_Server->PostCount(c.packet) == before + 1; })) << c.packet;
        ASSERT_TRUE(RunQueue());
        // The chapter is taken from the tried stage for both modes, not only for the dungeon.
        EXPECT_EQ(m_Stage->TryCrystalChapter(), 4) << c.packet;
        eng::World::DestroyImmediate(&setUp->Owner());
    }
}

}  // namespace
