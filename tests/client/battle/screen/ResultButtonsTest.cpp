// The result buttons: which show in each mode, how they read, and the guard of an endless repeat.
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NAdventureInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/modes/invade/NPanelInvadeRewardGui.h"
#include "client/modes/roadtrial/NPanelRoadTrialRewardGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using S = NGameState;

// Builds result rows for the tests and reads which of their objects are switched on. A test sets
// the battle mode and result first, then makes the row, then calls SetButtonActive, since the
// expected buttons follow from the mode and the outcome.
class ResultButtonsTest : public battletest::BattleTest {
protected:
    // Runs one frame between making the row from its template and handing out its component, so a
    // test works on a row the engine has already taken through a frame. The row belongs to the
    // scene; a test that loops must destroy it itself.
    NGameResultButtonContainer* MakeRow() {
        eng::SceneObject* row = NObjectTemplate::Find(NGameResultButtonContainer::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return row->GetComponent<NGameResultButtonContainer>();
    }
    // Reads the object's own flag and ignores its parents, so a button can count as shown while
    // its container is hidden. An empty reference counts as not shown.
    static bool Shown(const eng::Ref<eng::SceneObject>& object) {
        return object.Get() && object.Get()->ActiveSelf();
    }
};

// Runs one table through the same steps: a new battle, its result, a new row, the row shown and
// compared, then hidden and destroyed. The outcome changes the buttons within a mode: a won
// Challenge offers the repeat and a lost one does not, and a Raid offers it with 5 boss HP left
// but not with 0.
TEST_F(ResultButtonsTest, EachModeShowsItsButtonsAndCaptions) {
    struct Case {
        NGameMode mode;
        bool won;
        std::uint64_t bossHp;
        bool repeat, next, world, visit, lobby;
        const char* worldCaption;  // null: the template's caption stays
        const char* modeCaption;
    };
    const Case cases[] = {
        {NGameMode::Adventure, true, 0, true, true, true, false, true, "World map", "World map"},
        {NGameMode::Adventure, false, 0, true, false, true, false, true, "World map", "World map"},
        {NGameMode::CrystalDungeon, true, 0, false, false, true, false, true, "World map", nullptr},
        {NGameMode::GuildWar, true, 0, true, false, true, false, true, nullptr, nullptr},
        {NGameMode::Challenge, true, 0, true, false, true, true, true, "Challenge", "Challenge"},
        {NGameMode::Challenge, false, 0, false, false, true, true, true, "Challenge", "Challenge"},
        {NGameMode::PvPFriend, true, 0, true, false, false, true, true, "Friends", "Friends"},
        {NGameMode::Raid, true, 5, true, false, true, false, true, "Raid", "Raid"},
        {NGameMode::Raid, true, 0, false, false, true, false, true, "Raid", "Raid"},
        {NGameMode::Story, true, 0, false, false, true, false, false, "Story", nullptr},
        {NGameMode::DeathTemple, true, 0, false, false, true, false, true, "Death Temple", "Death Temple"},
        {NGameMode::Quest, true, 0, false, false, true, false, true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const int mode = static_cast<int>(c.mode);
        MakeBattle(c.mode, S::NGameState_GameReward);
        NResultGameData& result = NStageInstance::sm_Instance->ResultGameData();
        // The result is filled before the row is made and shown, because success and the boss's
        // remaining HP are inputs to the choice of buttons.
        result.SetSuccess(c.won);
        result.Raid_BossHp = c.bossHp;
        NGameResultButtonContainer* row = MakeRow();
        ASSERT_NE(row, nullptr);
        // A marker text makes an untouched caption visible: where the table holds null, the label
        // must still read "template" after the row is shown.
        row->m_LabelToWorld->SetText("template");
        // Points the mode label at the label of the next button, so the text set through
        // m_LabelToNext below is the one read back through m_BeforGameMode. A mode that writes its
        // caption there is told apart from one that leaves it alone.
        row->m_BeforGameMode = row->m_LabelToNext;
        row->m_LabelToNext->SetText("template");
        // A new row starts hidden and appears only through SetButtonActive.
        EXPECT_FALSE(Shown(row->m_ButtonContainer)) << mode;
        row->SetButtonActive(true);
        EXPECT_TRUE(Shown(row->m_ButtonContainer)) << mode;
        EXPECT_EQ(Shown(row->m_BtnRepeat), c.repeat) << mode;
        EXPECT_EQ(Shown(row->m_BtnNext), c.next) << mode;
        EXPECT_EQ(Shown(row->m_BtnWorld), c.world) << mode;
        EXPECT_EQ(Shown(row->m_BtnVisit), c.visit) << mode;
        EXPECT_EQ(Shown(row->m_BtnLobby), c.lobby) << mode;
        EXPECT_FALSE(Shown(row->m_BtnPowerUp)) << mode;
        EXPECT_EQ(row->m_LabelToWorld->Text(), c.worldCaption ? c.worldCaption : "template") << mode;
        EXPECT_EQ(row->m_BeforGameMode->Text(), c.modeCaption ? c.modeCaption : "template") << mode;

        row->SetButtonActive(false);
        // Hiding must clear the repeat button's own flag as well as the container's: Shown ignores
        // parents, so a button left on under a hidden container would fail here.
        EXPECT_FALSE(Shown(row->m_ButtonContainer)) << mode;
        EXPECT_FALSE(Shown(row->m_BtnRepeat)) << mode;
        // The row and the battle's manager go at once, so the next case does not begin with the
        // previous mode's objects still in place.
        eng::World::DestroyImmediate(&row->Owner());
        eng::World::DestroyImmediate(&NGameManager::sm_GameManager->Owner());
    }
}

// Clicks the lobby button twice in different states: with a repeat running it must open a question
// and change nothing until the yes, and without one it must leave directly.
TEST_F(ResultButtonsTest, LeavingDuringAnUnfinishedRepeatAsksFirstAndTheLobbyIsLeftOnce) {
    MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
    // The repeat store outlives the scenes, as the game's does: the yes below leaves for the lobby.
    eng::SceneObject* stores = eng::SceneObject::Create("Repeat");
    stores->DontDestroyOnLoad();
    auto* repeat = stores->AddComponent<NRepeatGameInven>();
    repeat->StartRepeatGame(NGameMode::Adventure);
    NGameResultButtonContainer* row = MakeRow();
    row->SetButtonActive(true);

    row->OnClick_ChangeToLobby();
    eng::testing::RunFrames(1);
    ASSERT_NE(NMessageBoxYesNo::sm_Instance.Get(), nullptr);
    // While the question is open the leave is not yet marked as taken and the repeat still runs;
    // both would be wrong if the click had acted before the answer.
    EXPECT_FALSE(row->m_ClickToLobby);
    EXPECT_TRUE(repeat->IsRepeatGame(NGameMode::Adventure));
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    eng::testing::RunFrames(1);
    // The yes is what ends the repeat, seen one frame after the answer.
    EXPECT_FALSE(repeat->IsRepeatGame(NGameMode::Adventure));

    // Without a repeat the lobby button leaves at once (the lobby load took the old screen with it).
    MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
    row = MakeRow();
    row->SetButtonActive(true);
    row->OnClick_ChangeToLobby();
    // Checked without running a frame: the click itself marks the leave, so a second click can be
    // recognised before the lobby has loaded.
    EXPECT_TRUE(row->m_ClickToLobby);
    EXPECT_EQ(NMessageBoxYesNo::sm_Instance.Get(), nullptr);
}

// Opens each mode's own reward panel and expects its shortcut in place of the world button, then
// checks the plain row as the opposite case. The test sets up no battle, so the shortcut has to
// come from the panel and not from a game mode.
TEST_F(ResultButtonsTest, AModesOwnPanelShowsItsShortcutWhereTheWorldButtonStands) {
    // The survival panel also opens over the select screen, where the world button had no battle to leave.
    struct Case {
        const char* panel;
        // A pointer to member lets one loop check a different button field for each panel; it is
        // applied to the row as row->*c.shortcut.
        eng::Ref<eng::SceneObject> NGameResultButtonContainer::*shortcut;
        const char* caption;
    };
    const Case cases[] = {
        {NConstants::NPanelSurvivalRewardGui_Path, &NGameResultButtonContainer::m_BtnSurvival,
         "Death Temple"},
        {NConstants::NPanelGuildRewardGui_Path, &NGameResultButtonContainer::m_BtnGuild, "Guild"},
        // Neither mode's screen is one the world button finds: it led both to the lobby.
        {NPanelInvadeRewardGui::kInvadePath, &NGameResultButtonContainer::m_BtnInvade, "Invasion"},
        {NPanelRoadTrialRewardGui::kRoadTrialPath, &NGameResultButtonContainer::m_BtnRoadTrial, "Road Trial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        eng::SceneObject* made = NObjectTemplate::Find(c.panel)->Instantiate();
        // The row is reached through NPanelRewardGui, so each of these panels must carry that
        // component or one derived from it, with its button row assigned.
        NGameResultButtonContainer* row = made->GetComponent<NPanelRewardGui>()->m_ButtonContainer.Get();
        ASSERT_NE(row, nullptr);
        row->SetButtonActive(true);
        EXPECT_FALSE(Shown(row->m_BtnWorld));
        // Asserted and not just expected, because the next line goes through this reference to
        // find the caption.
        ASSERT_TRUE(Shown(row->*c.shortcut));
        const eng::GuiLabel* label = (row->*c.shortcut)->GetComponentInChildren<eng::GuiLabel>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), c.caption);
        EXPECT_TRUE(Shown(row->m_BtnLobby));
        // Each panel is removed before the next is opened, so two of them never stand in the scene
        // together.
        eng::World::DestroyImmediate(made);
    }
    // The plain result row keeps its world button and no shortcut.
    NGameResultButtonContainer* row = MakeRow();
    row->SetButtonActive(true);
    EXPECT_TRUE(Shown(row->m_BtnWorld));
    EXPECT_FALSE(Shown(row->m_BtnSurvival));
    EXPECT_FALSE(Shown(row->m_BtnGuild));
    EXPECT_FALSE(Shown(row->m_BtnInvade));
    EXPECT_FALSE(Shown(row->m_BtnRoadTrial));
}

}  // namespace

TEST_F(ResultButtonsTest, TheStageMarkShowsAnEarlyPlayerAFirstChapterStarRewardToTake) {
    // The mark needs three things: an adventure store, a reward not yet taken, and a progress of
    // at most 10 or no user record at all. Each row changes one of these, and the last two rows
    // pin the limit: 10 still shows the mark and 11 does not.
    struct Case {
        const char* name;
        bool store;
        bool rewardOpen;  // chapter 1 Easy reward 3 described as not taken (no chapter row: takeable)
        int progress;     // -1: no user record
        bool shown;
    };
    const Case cases[] = {
        {"no adventure store", false, false, -1, false},
        {"every reward taken", true, false, -1, false},
        {"a reward to take, no user record", true, true, -1, true},
        {"a reward to take, progress 10", true, true, 10, true},
        {"a reward to take, progress 11", true, true, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeBattle(NGameMode::Adventure, S::NGameState_GameReward);
        eng::SceneObject* user = nullptr;
        // A progress of -1 creates no user object, which is a different case from a user whose
        // progress is 0.
        if (c.progress >= 0) {
            user = eng::SceneObject::Create("User");
            user->AddComponent<NUserInstance>()->SetStageDepth(NStageDepth::Adventure, c.progress, false);
        }
        eng::SceneObject* store = nullptr;
        if (c.store) {
            store = eng::SceneObject::Create("Adventure");
            NAdventureInven* inven = store->AddComponent<NAdventureInven>();
            for (int n = 1; n <= 5; ++n) {
                // Marks rewards 1 to 5 as taken except number 3 when rewardOpen is set: for n = 3
                // the expression gives false, for the other four it gives true.
                inven->SetStarRewardState(1, NLevelOfDifficulty::Easy, n, !(c.rewardOpen && n == 3));
            }
        }
        NGameResultButtonContainer* row = MakeRow();
        ASSERT_NE(row, nullptr);
        // Starts the mark in the opposite state, so a SetButtonActive that never touches it fails
        // in both directions.
        row->m_StageNotify->SetActive(!c.shown);
        row->SetButtonActive(true);
        EXPECT_EQ(Shown(row->m_StageNotify), c.shown);
        // The user and the store exist only in some cases, so null entries are skipped. All four
        // must go before the next case, or a leftover store or user would change what that case
        // tests.
        for (eng::SceneObject* object :
             {&row->Owner(), &NGameManager::sm_GameManager->Owner(), user, store}) {
            if (object) {
                eng::World::DestroyImmediate(object);
            }
        }
    }
}
