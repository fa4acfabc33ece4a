/*
 * Checks the popup queue of NPopupManager: which entries it takes in, when a queued entry opens
 * its dialog, and when it stays queued. The fixture registers small prefabs under test paths, puts
 * up a screen for a stage and then counts frames, since waits are given in seconds of game time.
 * What opened is read from the dialog stack of the current NManagerBase, and what remains from the
 * popup manager's own list. A second fixture adds stage tables and a player's progress, for
 * entries that must find a stage row before their start dialog can open.
 */
#include "client/data/NDataManager.h"
#include "client/data/NEpicDungeonData.h"
#include "client/data/NWorldData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupAttach.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/daily/NStartDailyGameDlg.h"
#include "client/modes/towers/NStartInfiGameDlg.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

using S = NSceneStage;

// The expectations name a dialog by the file name of its path without the extension, so kFirst
// shows up on the stack as NFirstDlg.
constexpr const char* kFirst = "bundle/gui/test/NFirstDlg.prefab";
constexpr const char* kSecond = "bundle/gui/test/NSecondDlg.prefab";
constexpr const char* kStart = "bundle/gui/test/NStartDlg.prefab";
constexpr const char* kSchool = "bundle/gui/test/NSchoolDlg.prefab";

// 0.2 s of game time at 60 frames a second, and a few frames for the end-of-frame checks.
constexpr int kWaitFrames = 12;
// Waits are checked from both sides: nothing may be open after 12 - 2 = 10 frames, and the dialog
// must be there 4 frames later, at frame 14.
constexpr int kCheckFrames = 4;

// Holds the manager under test and the screen whose dialog stack receives the popups. Tests that
// rely on the screen's first frame to start the queue add their entries before it; once that frame
// has passed they call PushPopup themselves.
class NPopupManagerTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        for (const char* path : {kFirst, kSecond, kStart}) {
            // A bare NGuiBase is enough here, because the tests look at a dialog's name and its
            // place on the stack, not at its content.
            NObjectTemplate::Register(path, "UI",
                                      [](eng::SceneObject& root) { root.AddComponent<NGuiBase>(); });
        }
        // The school dialog gets its real component, because the tests depend on whether an
        // instance of it exists.
        NObjectTemplate::Register(
            kSchool, "UI", [](eng::SceneObject& root) { root.AddComponent<NAdventureSchoolDlgGui>(); });
        eng::SceneObject* object = eng::SceneObject::Create("NPopupManager");
        object->DontDestroyOnLoad();
        m_Popups = object->AddComponent<NPopupManager>();
        // These are static and would otherwise carry a stage from one test into the next.
        NStartInfiGameDlg::sm_TryStageData.reset();
        NStartDailyGameDlg::sm_TryStageData.reset();
    }

    // A screen of that stage whose manager pumps the queue on its first frame.
    NManagerBase* Enter(NSceneStage stage) {
        m_Manager = MakeScreen();
        NSession::sm_Session()->SetCurrentStage(stage);
        return m_Manager;
    }
    // The names of the dialogs on the current manager's stack, bottom first.
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        for (const auto& gui : NManagerBase::sm_BaseInstance->m_DialogList) {
            // Slots that no longer point at a dialog are passed over, so they do not count as
            // open.
            if (gui) {
                names.push_back(gui->Owner().Name());
            }
        }
        return names;
    }
    // Destroys the topmost dialog and runs one frame so that the stack settles. Callers count that
    // frame as part of the next entry's wait. The stack must hold a dialog when this is called.
    void CloseTop() {
        eng::World::Destroy(&NManagerBase::sm_BaseInstance->m_DialogList.back()->Owner());
        eng::testing::RunFrames(1);
    }
    std::string MessageText() const {
        return NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text() : std::string();
    }

    NPopupManager* m_Popups = nullptr;
    // Null until Enter has been called.
    NManagerBase* m_Manager = nullptr;
};

using Names = std::vector<std::string>;

// Mixes accepted and refused additions and then counts what is queued. Seven remain: kFirst for
// Lobby and for Hero, kSecond for attendance 1 and 2, kStart as a daily and as a post entry, and
// one school entry.
TEST_F(NPopupManagerTest, AdditionsAreFilteredAndDuplicatesDropped) {
    auto day = std::make_shared<const NDailyDungeonData>();
    auto post = std::make_shared<const NPostInstance>();
    m_Popups->Add_Popup(kFirst, S::SceneStage_Lobby, 0.2f);
    // The wait is not part of an entry's identity, so 0.0 instead of 0.2 does not make this a new
    // one.
    m_Popups->Add_Popup(kFirst, S::SceneStage_Lobby, 0.0f);  // same path and stage
    m_Popups->Add_Popup(kFirst, S::SceneStage_Hero, 0.2f);   // another stage
    m_Popups->Add_Popup("", S::SceneStage_Lobby, 0.2f);      // no path
    m_Popups->Add_Popup(kSecond, S::SceneStage_None, 0.2f);  // no stage
    m_Popups->Add_Attendance(kSecond, 1, 0.0f);
    m_Popups->Add_Attendance(kSecond, 2, 0.0f);  // another attendance index
    m_Popups->Add_Attendance(kSecond, 1, 0.0f);
    m_Popups->Add_Adventure(kStart, 0, 1, false, 0.2f);  // no chapter
    m_Popups->Add_Adventure(kStart, 1, 0, false, 0.2f);  // no slot
    m_Popups->Add_Adventure(kStart, std::shared_ptr<const NStageData>(), 0.2f);
    m_Popups->Add_Infinite(kStart, true, -1, 0.2f);  // negative floor
    m_Popups->Add_Daily(kStart, nullptr, NLevelOfDifficulty::Easy, 0.2f);
    m_Popups->Add_Post(kStart, nullptr, 0, 0.2f);
    m_Popups->Add_Daily(kStart, day, NLevelOfDifficulty::Easy, 0.2f);
    // A third argument of 0 is accepted here, unlike a chapter or slot of 0 above. The post entry
    // also shares kStart with the daily entry without being taken for a duplicate.
    m_Popups->Add_Post(kStart, post, 0, 0.2f);
    m_Popups->Add_AdvSchool(kSchool, 0.2f);
    m_Popups->Add_AdvSchool(kSchool, 0.2f);                  // one per path whatever the stage
    m_Popups->Add_Popup(kSchool, S::SceneStage_Hero, 0.2f);  // the queued school entry takes it as its own

    ASSERT_EQ(m_Popups->m_PopupList.size(), 7u);
    EXPECT_NE(m_Popups->FindPopInfo(kFirst, S::SceneStage_Hero), nullptr);
    // kSecond is queued twice for attendance, but a search by SceneStage_None does not match those
    // entries.
    EXPECT_EQ(m_Popups->FindPopInfo(kSecond, S::SceneStage_None), nullptr);
    m_Popups->RemovePopInfo(kFirst, S::SceneStage_Hero);
    EXPECT_EQ(m_Popups->FindPopInfo(kFirst, S::SceneStage_Hero), nullptr);
    // Removal goes by path and stage together: 7 - 1 = 6, and kFirst for the lobby stays.
    EXPECT_EQ(m_Popups->m_PopupList.size(), 6u);

    // No school entry is queued while the school dialog is open.
    m_Popups->ClearPopup();
    // Made directly and not through the queue: its existence alone is what turns the addition
    // below away.
    eng::SceneObject::Create("School")->AddComponent<NAdventureSchoolDlgGui>();
    m_Popups->Add_AdvSchool(kSchool, 0.2f);
    EXPECT_TRUE(m_Popups->m_PopupList.empty());
}

TEST_F(NPopupManagerTest, EntriesOpenOneByOneAfterTheirWaitWhenTheScreenStarts) {
    m_Popups->Add_Popup(kFirst, S::SceneStage_Lobby, 0.2f);
    m_Popups->Add_Popup(kSecond, S::SceneStage_Lobby, 0.2f);
    m_Popups->Add_Popup(kStart, S::SceneStage_Hero, 0.2f);
    Enter(S::SceneStage_Lobby);

    eng::testing::RunFrames(kWaitFrames - 2);
    EXPECT_EQ(Open(), Names{});
    eng::testing::RunFrames(kCheckFrames);
    EXPECT_EQ(Open(), Names{"NFirstDlg"});
    EXPECT_TRUE(NPopupAttach::sm_Instance);

    // The second waits while the first is open, then takes its own wait.
    eng::testing::RunFrames(60);
    EXPECT_EQ(Open(), Names{"NFirstDlg"});
    CloseTop();
    // CloseTop has already run one frame, so 1 + 9 = 10 frames have passed since the close, two
    // short of the wait. The next 4 frames bring it to 14.
    eng::testing::RunFrames(kWaitFrames - 3);
    EXPECT_EQ(Open(), Names{});
    eng::testing::RunFrames(kCheckFrames);
    EXPECT_EQ(Open(), Names{"NSecondDlg"});

    // The hero entry stays for its own stage; with nothing left for the lobby the show task ends.
    CloseTop();
    eng::testing::RunFrames(kWaitFrames + kCheckFrames);
    EXPECT_FALSE(m_Popups->m_UpdateOper.IsRunning());
    ASSERT_EQ(m_Popups->m_PopupList.size(), 1u);
    EXPECT_EQ(m_Popups->m_PopupList[0]->m_path, kStart);
}

// An entry removed while it waits is not opened, and its wait does not open the entry that moved up into its
// place: that one opens after its own wait.
TEST_F(NPopupManagerTest, AnEntryRemovedWhileItWaitsOpensNothingInItsPlace) {
    m_Popups->Add_Popup(kFirst, S::SceneStage_Lobby, 0.2f);
    m_Popups->Add_Popup(kSecond, S::SceneStage_Lobby, 0.2f);
    Enter(S::SceneStage_Lobby);
    // Six of the twelve frames pass, which puts the removal in the middle of the first entry's
    // wait.
    eng::testing::RunFrames(kWaitFrames / 2);
    m_Popups->RemovePopInfo(kFirst, S::SceneStage_Lobby);

    // Ends at frame 16. The first entry's wait would have run out at 12, but the second has had at
    // most 10 frames since the removal and needs 12 of its own, so it must still be queued.
    eng::testing::RunFrames(kWaitFrames / 2 + kCheckFrames);
    EXPECT_EQ(Open(), Names{});
    ASSERT_EQ(m_Popups->m_PopupList.size(), 1u);
    eng::testing::RunFrames(kWaitFrames);
    EXPECT_EQ(Open(), Names{"NSecondDlg"});
    // An entry leaves the list when its dialog opens, not when that dialog is closed.
    EXPECT_TRUE(m_Popups->m_PopupList.empty());
}

TEST_F(NPopupManagerTest, EntriesAddedOrClearedWhileItWaitsKeepTheOrder) {
    m_Popups->Add_Popup(kFirst, S::SceneStage_Lobby, 0.2f);
    Enter(S::SceneStage_Lobby);
    eng::testing::RunFrames(kWaitFrames / 2);
    // Added behind the waiting one: it opens after it.
    m_Popups->Add_Popup(kSecond, S::SceneStage_Lobby, 0.2f);
    // 6 + 10 = 16 frames since the screen started: the late addition neither restarts the first
    // entry's wait nor overtakes it.
    eng::testing::RunFrames(kWaitFrames / 2 + kCheckFrames);
    EXPECT_EQ(Open(), Names{"NFirstDlg"});
    CloseTop();

    // Cleared while the second waits: nothing opens and the show task ends.
    eng::testing::RunFrames(kWaitFrames / 2);
    // CloseTop and the line above make 7 frames, so the clear lands before the second wait is
    // over. The 16 frames that follow would be enough for the dialog to open if the entry had
    // survived.
    m_Popups->ClearPopup();
    eng::testing::RunFrames(kWaitFrames + kCheckFrames);
    EXPECT_EQ(Open(), Names{});
    EXPECT_FALSE(m_Popups->m_UpdateOper.IsRunning());
}

// With a wait of 0 it is the presentation flag that keeps the dialog away for 60 frames. Once the
// flag is cleared the queue goes on without another PushPopup.
TEST_F(NPopupManagerTest, APresentationHoldsTheQueue) {
    m_Popups->Add_Popup(kFirst, S::SceneStage_Lobby, 0.0f);
    Enter(S::SceneStage_Lobby)->SetIsScenePresentation(true);
    eng::testing::RunFrames(60);
    EXPECT_EQ(Open(), Names{});
    m_Manager->SetIsScenePresentation(false);
    eng::testing::RunFrames(kCheckFrames);
    EXPECT_EQ(Open(), Names{"NFirstDlg"});
}

// A school entry is not bound to one stage, so the same entry can be tried on each stage of the
// table. Hero has to stay last: it leaves the school dialog open, and while that is open no
// further school entry is queued.
TEST_F(NPopupManagerTest, ClosedStagesNeverOpenAnEntry) {
    struct Case {
        NSceneStage stage;
        bool opens;
    };
    const Case cases[] = {
        {S::SceneStage_Game, false},
        {S::SceneStage_Lottery, false},
        {S::SceneStage_LotteryItem_10, false},
        {S::SceneStage_PromotePresent, false},
        {S::SceneStage_Hero, true},
    };
    Enter(S::SceneStage_Hero);
    // Lets the screen's first frame pass with an empty queue, so that each case starts the queue
    // itself.
    eng::testing::RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.stage)));
        m_Popups->ClearPopup();
        m_Popups->Add_AdvSchool(kSchool, 0.0f);
        NSession::sm_Session()->SetCurrentStage(c.stage);
        m_Popups->PushPopup();
        eng::testing::RunFrames(kCheckFrames);
        EXPECT_EQ(NAdventureSchoolDlgGui::sm_Instance.Get() != nullptr, c.opens);
        // An opened entry leaves the list and a held one stays, so both expectations follow the
        // same flag.
        EXPECT_EQ(m_Popups->m_PopupList.empty(), c.opens);
    }
}

// An entry is picked by the stage at the start of its wait, and the pick stands if the screen
// moves to another open stage meanwhile. A closed stage still counts when the wait ends: the
// dialog is then not opened and the entry is kept.
TEST_F(NPopupManagerTest, AStageChangeDuringTheWaitStillOpensThereThenEnds) {
    m_Popups->Add_Popup(kFirst, S::SceneStage_Lobby, 0.2f);
    m_Popups->Add_Popup(kSecond, S::SceneStage_Lobby, 0.2f);
    Enter(S::SceneStage_Lobby);
    eng::testing::RunFrames(kWaitFrames / 2);
    NSession::sm_Session()->SetCurrentStage(S::SceneStage_Hero);
    eng::testing::RunFrames(kWaitFrames / 2 + kCheckFrames);
    EXPECT_EQ(Open(), Names{"NFirstDlg"});
    // The second entry belongs to the lobby, so on the hero stage there is nothing more to show
    // and the task stops with that entry still queued.
    EXPECT_FALSE(m_Popups->m_UpdateOper.IsRunning());
    EXPECT_EQ(m_Popups->m_PopupList.size(), 1u);

    // Into a closed stage the waiting entry stays queued.
    CloseTop();
    NSession::sm_Session()->SetCurrentStage(S::SceneStage_Lobby);
    // The show task has ended, so it has to be started again for the second entry.
    m_Popups->PushPopup();
    eng::testing::RunFrames(kWaitFrames / 2);
    NSession::sm_Session()->SetCurrentStage(S::SceneStage_Game);
    // 6 + 12 = 18 frames since the push, well past the wait of 12.
    eng::testing::RunFrames(kWaitFrames);
    EXPECT_EQ(Open(), Names{});
    EXPECT_EQ(m_Popups->m_PopupList.size(), 1u);
}

// Builds an adventure row of the first world. It is returned by value, so a caller can fill in
// more fields, as the tower row does.
NStageData Row(int index, int chapter, int slot, NLevelOfDifficulty difficulty) {
    NStageData row;
    row.m_StageIndex = index;
    row.m_Chapter = chapter;
    row.m_Slot = slot;
    row.m_LevelOfDifficulty = difficulty;
    row.m_World = NAdvStageDepth::World1;
    row.m_GameMode = NGameMode::Adventure;
    return row;
}

// Adds the tables, the player and the stage instance that adventure entries work with. The
// player's progress stands at stage 101, which is chapter 1, slot 1 at Easy.
class AdventurePopupTest : public NPopupManagerTest {
protected:
    void SetUp() override {
        NPopupManagerTest::SetUp();
        auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        NStageData tower = Row(5002, 0, 0, NLevelOfDifficulty::Easy);
        tower.m_StageScenePath0 = 1;
        tower.m_StageScenePath1 = 2;
        // The stages are found through their chapter (filed by the stage info) and the epic dungeon row.
        NWorldData world;
        world.m_WorldIndex = 1;
        // Stages 101, 201 and 3001 share chapter 1 and slot 1, so those two numbers do not name a
        // row by themselves. Difficulty tells 101 from 201, and the epic flag leads to 3001
        // through the dungeon row.
        testsupport::SetCampaignRows(
            *data,
            {Row(101, 1, 1, NLevelOfDifficulty::Easy), Row(103, 1, 3, NLevelOfDifficulty::Easy),
             Row(201, 1, 1, NLevelOfDifficulty::Normal), Row(3001, 1, 1, NLevelOfDifficulty::Easy), tower},
            {{1, NAdvStageDepth::World1}}, {world});
        NEpicDungeonData epic;
        epic.m_Index = 1;
        epic.m_DungeonDataList = {{NLevelOfDifficulty::Easy, 3001}};
        testsupport::SetTableRows(data->m_EpicDungeonDataLoad, data->m_EpicDungeonDataMap, {epic},
                                  &NEpicDungeonData::m_Index);
        // Has to follow the table setup, because it files the stages under their chapters.
        data->BuildStageInfo();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_User->SetStageDepth(NStageDepth::Adventure, 101, false);
        m_Stage = eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
    }
    NUserInstance* m_User = nullptr;
    NStageInstance* m_Stage = nullptr;
};

// Follows one adventure entry per case to its end: either its stage is handed over and the start
// dialog opens, or a message box gives the reason. The entry carries no difficulty; the player's
// last choice supplies it. With Normal last chosen, chapter 1 slot 1 means stage 201, which
// progress at 101 does not open.
TEST_F(AdventurePopupTest, TheStageRowDecidesWhatOpens) {
    struct Case {
        const char* name;
        int chapter;
        int slot;
        bool epic;
        NLevelOfDifficulty lastChosen;
        int stageSet;  // 0: the start dialog does not open
        const char* message;
    };
    const Case cases[] = {
        {"next open stage", 1, 1, false, NLevelOfDifficulty::Easy, 101, ""},
        {"last chosen difficulty", 1, 1, false, NLevelOfDifficulty::Normal, 0,
         "Clear the chapter at Normal to open Epic."},
        {"two beyond progress", 1, 3, false, NLevelOfDifficulty::Easy, 0,
         "Clear the chapter at Normal to open Epic."},
        {"no such stage", 2, 1, false, NLevelOfDifficulty::Easy, 0,
         "Clear the stage before to open this stage."},
        {"epic ignores progress", 1, 1, true, NLevelOfDifficulty::Easy, 3001, ""},
    };
    Enter(S::SceneStage_Aventure);
    eng::testing::RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NOkMessageBox::CloseMessageBox();
        // Clears the stage of an earlier case, so that one found below was set by this entry.
        m_Stage->TryGameData().SetTryStageData(nullptr);
        m_User->SetLastLevelOfDifficulty(c.lastChosen);
        m_Popups->Add_Adventure(kStart, c.chapter, c.slot, c.epic, 0.2f);
        m_Popups->PushPopup();
        eng::testing::RunFrames(kWaitFrames + kCheckFrames);
        EXPECT_TRUE(m_Popups->m_PopupList.empty());  // consumed either way
        const auto& tried = m_Stage->TryGameData().TryStageData();
        // No stage is reported as 0, which is not the index of a row in the tables.
        EXPECT_EQ(tried ? tried->m_StageIndex : 0, c.stageSet);
        EXPECT_EQ(Open(), c.stageSet ? Names{"NStartDlg"} : Names{"NOkMessageBoxPreFab"});
        EXPECT_EQ(MessageText(), c.message);
        // A message box left by a refused entry is closed at the top of the next case instead.
        if (c.stageSet) {
            CloseTop();
        }
    }
}

TEST_F(AdventurePopupTest, TowerAndDailyEntriesHandTheirStageToTheStartDialogs) {
    Enter(S::SceneStage_InfiniteSelect);
    NTowerData towers;
    towers.m_AngelStageBegin = 5000;
    towers.m_DragonStageBegin = 6000;
    eng::SceneObject::Create("Towers")->AddComponent<NInfiniteInven>()->SetTowerData(towers);
    // The stage index is the tower's first index plus the floor: 5000 + 2 = 5002, the tower row of
    // the fixture. Counting from the dragon tower would give 6002, which has no row.
    m_Popups->Add_Infinite(kStart, true, 2, 0.0f);
    m_Popups->PushPopup();
    eng::testing::RunFrames(kCheckFrames);
    ASSERT_TRUE(NStartInfiGameDlg::sm_TryStageData);
    EXPECT_EQ(NStartInfiGameDlg::sm_TryStageData->m_StageIndex, 5002);
    EXPECT_TRUE(NStartInfiGameDlg::sm_IsAngelTower);
    EXPECT_EQ(NStartInfiGameDlg::sm_Floor, 2);
    CloseTop();

    // The daily entry selects its dungeon on the daily screen's manager; a stage of another difficulty is
    // logged and the start dialog still opens.
    auto* daily = eng::SceneObject::Create("Daily")->AddComponent<NDailyDungeonManager>();
    NSession::sm_Session()->SetCurrentStage(S::SceneStage_Daily);
    NDailyDungeonData dungeonRow;
    // Two Easy rows and none at Normal: the Easy entry takes the first match, 101, and the Normal
    // entry finds no stage.
    dungeonRow.stageData = {{NLevelOfDifficulty::Easy, 101}, {NLevelOfDifficulty::Easy, 103}};
    auto dungeon = std::make_shared<const NDailyDungeonData>(dungeonRow);
    eng::testing::LogCapture log;
    m_Popups->Add_Daily(kStart, dungeon, NLevelOfDifficulty::Easy, 0.0f);
    m_Popups->Add_Daily(kSecond, dungeon, NLevelOfDifficulty::Normal, 0.0f);
    m_Popups->PushPopup();
    eng::testing::RunFrames(kCheckFrames);
    ASSERT_TRUE(NStartDailyGameDlg::sm_TryStageData);
    EXPECT_EQ(NStartDailyGameDlg::sm_TryStageData->m_StageIndex, 101);
    // Compares shared pointers, so this must be the queued dungeon object itself and not an equal
    // copy.
    EXPECT_EQ(daily->m_SendData.m_selectDaily, dungeon);
    CloseTop();
    eng::testing::RunFrames(kCheckFrames);
    EXPECT_EQ(Open(), Names{"NSecondDlg"});
    EXPECT_EQ(daily->m_SendData.m_Difficulty, NLevelOfDifficulty::Normal);
    // The failed match leaves the stage of the Easy entry in place, although the difficulty above
    // has already changed.
    EXPECT_EQ(NStartDailyGameDlg::sm_TryStageData->m_StageIndex, 101);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "DailyDungeonStageData not matching difficulty"));
}

}  // namespace
