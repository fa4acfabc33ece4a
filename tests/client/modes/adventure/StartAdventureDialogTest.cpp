// The adventure stage dialog: the enemy estimate, the power display, the troop choice it remembers, the
// stage steps, the formation groups and the guarded start, against the stand-in server.
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NTroopData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using modestest::ModeServerTest;
using namespace heroes::troops;
using Dlg = NStartAdventureGameDlg;
using Fault = testing_gameserver::Fault;

// The expected figures fit one rule: each wave's power is divided by its troops, the results are
// averaged over the waves, and 2 percent is added per wave. Three waves of 1000 average 1000 and
// gain 6 percent, giving 1060; 3000 over two troops is 1500, and one wave makes it 1530.
TEST(StartAdventureEstimate, WavesCombineIntoTheEnemyPower) {
    using P = NWavePurpose;
    struct Case {
        const char* name;
        std::vector<Dlg::WavePower> waves;
        int expected;
    };
    // Half the 64-bit maximum times nine rounds would overflow even a 64-bit sum, so the limit has
    // to hold during the arithmetic and not just at the final conversion to int.
    const std::int64_t huge = std::numeric_limits<std::int64_t>::max() / 2;
    // In the case with an empty second wave, 1000 and 0 average 500, and two waves add 4 percent,
    // giving 520. Zero troops must not become a division by zero.
    const Case cases[] = {
        {"no waves", {}, 0},
        {"three waves of 1000",
         {{1000, 1, P::Eliminate, 0}, {1000, 1, P::Eliminate, 0}, {1000, 1, P::Eliminate, 0}},
         1060},
        {"a wave's troops are averaged", {{3000, 2, P::Eliminate, 0}}, 1530},
        {"a wave without troops still counts as a wave",
         {{1000, 1, P::Eliminate, 0}, {0, 0, P::Eliminate, 0}},
         520},
        {"survival of five rounds counts five times", {{1000, 1, P::SurvivalWave, 5}}, 5100},
        {"survival of one round counts once", {{1000, 1, P::SurvivalWave, 1}}, 1020},
        {"survival of no rounds counts once", {{1000, 1, P::SurvivalWave, 0}}, 1020},
        {"only the survival wave multiplies", {{1000, 1, P::SurvivalTime, 5}}, 1020},
        {"sums past the int range are held in it",
         {{huge, 1, P::SurvivalWave, 9}},
         std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dlg::CombineWavePowers(c.waves), c.expected) << c.name;
    }
}

// The formation's number serves as the group index, held to the last group: 4 over four groups
// gives 3, and 3 over two groups gives 1. With no groups the answer is 0, so a caller still has to
// check that the list has an entry.
TEST(StartAdventureEstimate, AFormationOutsideTheGroupsShowsTheLastGroup) {
    struct Case {
        int formation;
        std::size_t groups;
        int expected;
    };
    const Case cases[] = {{0, 4, 0}, {1, 4, 0}, {4, 4, 3}, {5, 4, 3}, {9, 4, 3}, {3, 2, 1}, {2, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Dlg::FormationGroupIndex(static_cast<NFormationType>(c.formation), c.groups), c.expected)
            << "formation " << c.formation << " over " << c.groups << " groups";
    }
}

class StartAdventureDialogTest : public ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        heroes::SetCardRows(*m_Data, heroes::GroupedRows());
        // Stage 4 opens the next chapter: no step crosses into it.
        std::vector<NStageData> stages;
        for (int i = 1; i <= 4; ++i) {
            // This reference points into the vector and is good only until the next emplace_back,
            // which may move the rows; the row is finished within its own pass.
            NStageData& row = stages.emplace_back();
            row.m_StageIndex = i;
            row.m_World = NAdvStageDepth::World1;
            row.m_Chapter = i <= 3 ? 1 : 2;
            // Stages 1 to 3 fill slots 1 to 3 of chapter 1, and stage 4 starts again at slot 1 of
            // chapter 2.
            row.m_Slot = i <= 3 ? i : 1;
            row.m_NeedCrystal = 6;
            testsupport::PlayableStage(*m_Data, row);
        }
        NWorldData world;
        world.m_WorldIndex = static_cast<int>(NAdvStageDepth::World1);
        testsupport::SetCampaignRows(*m_Data, std::move(stages),
                                     {{1, NAdvStageDepth::World1}, {2, NAdvStageDepth::World1}}, {world});
        Dlg::RegisterTemplate();
        // The dialog opens on the remembered troop, so each test starts from the first one
        // whatever an earlier test chose.
        NConfigManager::SetLastDeck(1);
        // The troops the tests file are the held ones: a troop choice asks the server nothing.
        for (NTroopsNo troop : {T1, T2, T3}) {
            NCardTroopInven::SetDirty(Base, troop);
        }
    }

    // The stage to try is set before the dialog is created, and one frame lets it start up. The
    // result comes from the dialog's static reference and can be null, so callers check it first.
    Dlg* Open(int stage) {
        TryStage(stage);
        NObjectTemplate::Find(Dlg::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return Dlg::sm_Instance.Get();
    }
    // The pointer handed in is dead after this call; a test that goes on opens a new dialog and
    // takes the new pointer.
    void Close(Dlg* dialog) {
        eng::World::DestroyImmediate(&dialog->Owner());
        eng::testing::RunFrames(1);
    }
    // Slots count from 1 here, while ShownCards lists them from 0: slot 2 appears as the second
    // entry.
    void Deck(std::uint64_t seq, std::uint32_t index, NTroopsNo troop, std::uint8_t slot) {
        NCardTroopInven::TroopDic().TroopJoin(heroes::Card(seq, index, {Entry{Base, troop, slot}}));
    }
    static bool Shown(const eng::Ref<eng::SceneObject>& object) { return object && object->ActiveSelf(); }
    // The heroes the dialog's shown cards hold, as table indices by slot (0 for an empty card).
    static std::vector<std::uint32_t> ShownCards(const Dlg& dialog) {
        std::vector<std::uint32_t> shown;
        for (const auto& ref : dialog.m_CardInfos) {
            // A card counts as shown only if it exists, is active and holds a hero; failing one of
            // these it gives 0, so the list keeps one entry per slot.
            const NUpdateCardInstInfo* card = ref.Get();
            shown.push_back(
                card && card->Owner().ActiveSelf() && card->Card_Inst() ? card->Card_Inst()->CardIndex() : 0);
        }
        return shown;
    }
    // Frames run first so that a press can put its request in the queue, then the queue is worked
    // off. The result is that of RunQueue, and tests assert it before they count requests.
    bool Settle() {
        eng::testing::RunFrames(40);
        return RunQueue();
    }
    // A running total for the whole test, so tests with several presses compare it with a count
    // taken before.
    std::size_t Starts() const { return m_Server->PostCount("AdventureStart"); }
};

TEST_F(StartAdventureDialogTest, AnEmptyTroopShowsNoPowerInRed) {
    Dlg* dialog = Open(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetMyDeckPower(), 0);
    EXPECT_EQ(dialog->m_lbMyDeckTroopPower->Text(), "0");
    // Steps of the power color are compared by red and green alone.
    EXPECT_EQ(dialog->m_lbMyDeckTroopPower->GetColor().r, NUtil::PowerColor(4).r);
    EXPECT_EQ(dialog->m_lbMyDeckTroopPower->GetColor().g, NUtil::PowerColor(4).g);
    EXPECT_EQ(dialog->m_lbDeckTotalPower_Adv->Text(), "Very hard");
    // The figure comes from the m_NeedCrystal of 6 that the setup gives its stages.
    EXPECT_EQ(dialog->m_StaminaCnts[0]->Text(), "X 6");
}

TEST_F(StartAdventureDialogTest, TheEnemyEstimateIsWorkedOutOncePerStage) {
    NTroopData troop;
    troop.m_TroopIndex = 71;
    troop.m_CampType = NFormationType::FormationType_32;
    troop.m_CardListId0 = 1001;
    troop.m_CardListId1 = 1002;
    troop.m_CardListId2 = 9999;  // no such hero: no slot taken
    testsupport::SetTableRows(m_Data->m_TroopDataLoad, m_Data->m_TroopDataMap, {troop},
                              &NTroopData::m_TroopIndex);
    // A copy is changed, so the table's own stage 2 keeps its row; the dialog gets the copy
    // through the try data further down.
    NStageData row = *m_Data->FindStageData(2);
    row.m_StageLevel = 10;
    row.m_SpawnWaveTroop0.emplace().m_Troop0 = 71;
    row.m_SpawnWaveTroop1.emplace().m_Troop0 = 72;  // a troop without a row counts nothing
    auto withEnemies = std::make_shared<const NStageData>(row);
    const Dlg::WavePower wave = Dlg::MeasureWave(*row.m_SpawnWaveTroop0, row.m_StageLevel);
    // Only troop 71 is set in this wave, and the unknown hero 9999 in its list does not keep it
    // from counting as one troop.
    EXPECT_EQ(wave.troops, 1);
    // The second wave measures as empty but still takes part in the average, which is why a
    // default wave stands beside the first.
    EXPECT_EQ(Dlg::EstimateEnemyPower(row), Dlg::CombineWavePowers({wave, {}}));

    Dlg* dialog = Open(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_EnemyTotalPower, 0) << "a stage without waves";
    // The try data moves from stage 1 to the changed stage 2, and this new index is what makes
    // UpdateGui work out the figure again.
    m_Stage->TryGameData().SetTryStageData(withEnemies);
    dialog->UpdateGui();
    const int estimate = dialog->m_EnemyTotalPower;
    EXPECT_EQ(estimate, Dlg::EstimateEnemyPower(row));
    // Same stage: the kept figure, even once the troop table changed under it; a troop change keeps it too.
    testsupport::SetTableRows(m_Data->m_TroopDataLoad, m_Data->m_TroopDataMap, {}, &NTroopData::m_TroopIndex);
    dialog->UpdateGui();
    dialog->m_TogglesDeckSelect[1]->Set(true);
    EXPECT_EQ(dialog->m_EnemyTotalPower, estimate);
    // Another stage is worked out anew.
    dialog->OnClick_BeforeStage();
    EXPECT_EQ(dialog->m_CurrentStageIndex, 1);
    EXPECT_EQ(dialog->m_EnemyTotalPower, 0);
}

TEST_F(StartAdventureDialogTest, TheChosenTroopIsRememberedAndShown) {
    Deck(1, 1001, T1, 1);
    Deck(2, 1002, T2, 2);
    Deck(3, 1003, T2, 1);
    Dlg* dialog = Open(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_SelectTroop, T1);
    EXPECT_EQ(ShownCards(*dialog), (std::vector<std::uint32_t>{1001, 0, 0, 0, 0}));

    // Toggles count from 0 and the remembered deck from 1: toggle 1 is troop T2 and is stored as
    // 2. The heroes then appear by slot, not in the order they were filed, so 1003 comes before
    // 1002.
    dialog->m_TogglesDeckSelect[1]->Set(true);
    EXPECT_EQ(dialog->GetSelectTroopNum(), T2);
    EXPECT_EQ(NConfigManager::LastDeck(), 2);
    EXPECT_EQ(ShownCards(*dialog), (std::vector<std::uint32_t>{1003, 1002, 0, 0, 0}));

    // While a start is pending the troop stays.
    dialog->SetWaitForServer(true);
    dialog->m_TogglesDeckSelect[2]->Set(true);
    EXPECT_EQ(dialog->m_SelectTroop, T2);
    EXPECT_EQ(NConfigManager::LastDeck(), 2);
    Close(dialog);

    // The new dialog has no state of its own yet; T2 can come only from what was remembered, and
    // the toggle has to agree with it.
    dialog = Open(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_SelectTroop, T2);
    EXPECT_TRUE(dialog->m_TogglesDeckSelect[1]->Value());
    EXPECT_EQ(ShownCards(*dialog), (std::vector<std::uint32_t>{1003, 1002, 0, 0, 0}));
}

// A layout with fewer groups than formations shows a later formation in its last group.
TEST_F(StartAdventureDialogTest, AFormationPastTheGroupsShowsItsHeroesInTheLastGroup) {
    // An empty disposition is put in place only when none is held, before the formation is set for
    // the troop.
    if (!NCardTroopInven::TroopsDisposition()) {
        NCardTroopInven::Organized(NetTroopsDisposition{});
    }
    NCardTroopInven::SetCampFormation(Base, T1, NFormationType::FormationType_14);
    Deck(1, 1001, T1, 2);
    TryStage(1);
    // Open is not used here because it runs a frame, and the groups have to be cut down before the
    // dialog's first frame.
    eng::SceneObject* root = NObjectTemplate::Find(Dlg::kPath)->Instantiate();
    Dlg* dialog = root->GetComponent<Dlg>();
    ASSERT_EQ(dialog->m_CampDecks.size(), 4u);
    for (std::size_t i = 2; i < dialog->m_CampDecks.size(); ++i) {
        // The objects are destroyed before the list shrinks, since resize would only drop the
        // references and leave them in the scene.
        eng::World::DestroyImmediate(dialog->m_CampDecks[i].Get());
    }
    dialog->m_CampDecks.resize(2);
    eng::testing::RunFrames(1);
    EXPECT_EQ(dialog->m_SelectTroopCamp, NFormationType::FormationType_14);
    EXPECT_FALSE(Shown(dialog->m_CampDecks[0]));
    // Only two groups are left, so the last one, index 1, stands in for the formation's own group,
    // and its cards still follow the troop's slots.
    EXPECT_TRUE(Shown(dialog->m_CampDecks[1]));
    EXPECT_EQ(ShownCards(*dialog), (std::vector<std::uint32_t>{0, 1001, 0, 0, 0}));
}

TEST_F(StartAdventureDialogTest, StagesStepWithinTheirChapter) {
    Dlg* dialog = Open(2);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Shown(dialog->m_btnBeforeStage));
    EXPECT_FALSE(Shown(dialog->m_btnAfterStage)) << "stage 2 is not cleared";
    // Stage 2 now counts as cleared, but the button follows only with the next UpdateGui.
    m_User->SetStageDepth(NStageDepth::Adventure, 2, true);
    dialog->UpdateGui();
    EXPECT_TRUE(Shown(dialog->m_btnAfterStage));

    dialog->OnClick_AfterStage();
    EXPECT_EQ(m_Stage->TryGameData().TryStageData()->m_StageIndex, 3);
    EXPECT_EQ(dialog->m_CurrentStageIndex, 3);
    EXPECT_FALSE(Shown(dialog->m_btnAfterStage)) << "stage 4 lies in the next chapter";
    // A step across the chapter's border is refused and the stage stays.
    dialog->OnClick_AfterStage();
    EXPECT_EQ(m_Stage->TryGameData().TryStageData()->m_StageIndex, 3);
    ASSERT_NE(NOkMessageBox::sm_ContentText.Get(), nullptr);
    EXPECT_NE(NOkMessageBox::sm_ContentText->Text().find("Clear the stage before to open this stage."),
              std::string::npos);

    // Two steps lead from 3 to 1; a third finds no stage below and leaves the index where it is.
    dialog->OnClick_BeforeStage();
    dialog->OnClick_BeforeStage();
    EXPECT_EQ(dialog->m_CurrentStageIndex, 1);
    EXPECT_FALSE(Shown(dialog->m_btnBeforeStage));
    dialog->OnClick_BeforeStage();
    EXPECT_EQ(dialog->m_CurrentStageIndex, 1) << "no stage 0";
}

TEST_F(StartAdventureDialogTest, DebugPowersFollowTheServersAccountType) {
    for (const auto& [type, shown] :
         {std::pair{UserTypeCode::Normal, false}, std::pair{UserTypeCode::QA, true}}) {
        // The account type is set before the dialog opens, and each pass closes its dialog so that
        // the next one reads the new type from the start.
        m_User->m_UserType = type;
        Dlg* dialog = Open(1);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_DebugDeckCombat->Owner().ActiveSelf(), shown) << eng::EnumToString(type);
        EXPECT_EQ(dialog->m_DebugEnemyCombat->Owner().ActiveSelf(), shown) << eng::EnumToString(type);
        Close(dialog);
    }
}

TEST_F(StartAdventureDialogTest, TwoPressesSendOneStart) {
    Deck(1, 1002, T1, 1);
    Dlg* dialog = Open(1);
    ASSERT_NE(dialog, nullptr);
    dialog->OnClick_StartAdventureGame();
    // The second press comes while the first still waits for the server and has to be dropped by
    // the waiting flag.
    dialog->OnClick_StartAdventureGame();
    EXPECT_TRUE(dialog->WaitForServer());
    ASSERT_TRUE(Settle());
    // The first start has been answered by now, yet a third press still sends nothing, so the
    // total stays at 1.
    dialog->OnClick_StartAdventureGame();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Starts(), 1u);
    ExpectBody("AdventureStart", {"stage_index\":1"}, {});
}

// A row the battle cannot be played on is refused at the press, before anything is sent or paid, and the
// press after it (the row mended) sends.
TEST_F(StartAdventureDialogTest, AStageWithoutAWaveOrASceneIsRefusedBeforeItsStart) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*breakRow)(NStageData&);
    };
    const Case cases[] = {
        {"no wave", [](NStageData& row) { row.m_SpawnWaveTroop0.reset(); }},
        {"no scene id", [](NStageData& row) { row.m_StageScenePath0 = 0; }},
        {"a scene id without its string", [](NStageData& row) { row.m_StageScenePath0 = 999999; }},
        {"a negative scene id", [](NStageData& row) { row.m_StageScenePath0 = -3; }},
    };
    Deck(1, 1002, T1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass breaks a new copy of the table's row, so the faults do not add up from case to
        // case.
        NStageData row = *m_Data->FindStageData(1);
        c.breakRow(row);
        // The broken copy is set as the stage to try and the dialog is created by hand; Open would
        // choose the stage by its number instead.
        m_Stage->TryGameData().SetTryStageData(std::make_shared<const NStageData>(row));
        NObjectTemplate::Find(Dlg::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        Dlg* dialog = Dlg::sm_Instance.Get();
        ASSERT_NE(dialog, nullptr);
        const std::size_t before = Starts();
        // The capture starts before the press, so the warning written during the check falls
        // within it.
        eng::testing::LogCapture log;
        dialog->OnClick_StartAdventureGame();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Starts(), before) << "nothing is sent";
        EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Stage row 1: ")) << "the row is named";
        ASSERT_NE(NOkMessageBox::sm_ContentText.Get(), nullptr);
        EXPECT_NE(NOkMessageBox::sm_ContentText->Text().find("That stage could not be found."), std::string::npos);
        // The box's confirm ends the start: the button works again.
        ASSERT_NE(NOkMessageBox::sm_OkMessageBox.Get(), nullptr);
        NOkMessageBox* box = NOkMessageBox::sm_OkMessageBox->GetComponent<NOkMessageBox>();
        ASSERT_NE(box, nullptr);
        // Until the box is confirmed the start is not over, so the waiting flag is checked only
        // after this and one more frame.
        box->Execute();
        eng::testing::RunFrames(1);
        EXPECT_FALSE(dialog->WaitForServer());
        Close(dialog);
    }
}

// However a start request fails, the start button works again and a later press sends.
TEST_F(StartAdventureDialogTest, AFailedStartFreesTheStartButton) {
    struct Case {
        const char* name;
        Fault fault;
        const char* reply;
    };
    const Case cases[] = {
        {"refused", Fault::None, R"({"ret_code":300704})"},
        {"connection lost", Fault::CloseConnection, ""},
        {"unreadable reply", Fault::Garbage, ""},
        {"reply without a result code", Fault::NoResultCode, ""},
    };
    Deck(1, 1002, T1, 1);
    Dlg* dialog = Open(1);
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::testing::LogCapture quiet;
        // Fault::None marks the case where the server answers properly but with a refusing code;
        // the other cases break the reply itself and leave their reply text unused.
        if (c.fault == Fault::None) {
            m_Server->SetReply("AdventureStart", c.reply);
        } else {
            m_Server->SetFault("AdventureStart", c.fault);
        }
        const std::size_t before = Starts();
        dialog->OnClick_StartAdventureGame();
        ASSERT_TRUE(Settle());
        // At least one request has to go out; the exact number is left open for the failing press
        // and is checked only for the press after it.
        EXPECT_GT(Starts(), before);
        EXPECT_FALSE(dialog->WaitForServer());
        // Both the reply and the fault are reset, so the next press meets the server's usual
        // answer whichever way this case failed.
        m_Server->ClearReply("AdventureStart");
        m_Server->SetFault("AdventureStart", Fault::None);
        // The failure's notice stays up: its answer (the logo for a reply that does not read) is not taken.
        const std::size_t failed = Starts();
        dialog->OnClick_StartAdventureGame();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Starts(), failed + 1) << "the next press sends";
        // The start that went through leaves the dialog waiting, and the same dialog serves all
        // cases, so the flag is cleared by hand or the next case's press would be dropped.
        dialog->SetWaitForServer(false);
    }
}

}  // namespace
