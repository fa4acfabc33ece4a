// A won battle stops the fight, plays its victory presentation and shows its mode's clear and reward panels.
#include "client/app/NMainCamera.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using battletest::BattleTest;
using S = NGameState;

// Every panel the clear states may show, each building one object named after its template.
const char* const kPanels[] = {
    "bundle/gui/ingame/NPanelGameClearGuiPreFab.prefab",
    "bundle/gui/ingame/NPanelBattleGameClearGuiPreFab.prefab",
    "bundle/gui/ingame/NPanelRewardGuiPreFab.prefab",
    "bundle/gui/invade/NPanelInvadeRewardGui.prefab",
    "bundle/gui/guild/NPanelGuildRewardGui.prefab",
    "bundle/gui/survival/NPanelSurvivalRewardGui.prefab",
    "bundle/gui/challenge/NPanelChallengeRewardGuiPreFab.prefab",
    "bundle/gui/raid/NPanelRaidRewardGuiPreFab.prefab",
    "bundle/gui/roadTrial/NPanelRoadTrialRewardGui.prefab",
    "bundle/gui/daily/NPanelDailyRewardGui.prefab",
};

// Keeps what stands between the last slash and the last dot:
// "bundle/gui/ingame/NPanelRewardGuiPreFab.prefab" gives "NPanelRewardGuiPreFab". A path without a
// slash also works, because npos + 1 wraps round to 0.
std::string PanelName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    return path.substr(slash + 1, dot - slash - 1);
}

// Fixture that turns the panels on the battle screen into a list of names a test can compare. Won
// must come before Shown, since it creates the root gui and the group that Shown reads through
// m_Root.
class VictoryStatesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        // The registered builder does nothing but name the root object, so a panel can be
        // recognised by its name without its real contents. The name is captured by value because
        // the builder runs long after this loop's path is gone.
        for (const char* path : kPanels) {
            NObjectTemplate::Register(
                path, "", [name = PanelName(path)](eng::SceneObject& root) { root.SetName(name); });
        }
    }
    // Builds a battle with both sides, its screen and its result, and leaves it in GameClearWait,
    // so that the test itself makes the step into the state it examines. It creates new objects at
    // each call, so a test that calls it in a loop destroys the old ones first.
    NRealTurnGameManager* Won(NGameMode mode, bool success) {
        NRealTurnGameManager* battle =
            MakeBattleWithSides<NRealTurnGameManager>(mode, S::NGameState_GameClearWait);
        m_Root = MakeRootGui();
        // The panels become children of this object; Shown lists them from here.
        m_Root->m_GameStepGroup = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Step"));
        NStageInstance::sm_Instance->ResultGameData().SetSuccess(success);
        return battle;
    }
    // The panels the battle screen shows, in the order they were added.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        const eng::SceneObject* group = m_Root->m_GameStepGroup.Get();
        // Children already marked for destruction are left out, as they may still hang in the
        // group until the frame's clean-up. Without this test a clear banner that has just removed
        // itself could still be counted as shown.
        for (int i = 0; i < group->ChildCount(); ++i) {
            if (const eng::SceneObject* child = group->GetChild(i); !child->IsDestroying()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    battletest::RecordingRootGui* m_Root = nullptr;
};

// Runs every mode through the same timeline: the clear panel at once, still GameClear shortly
// before the clear time, GameReward shortly after it, and then the list of panels that are left.
TEST_F(VictoryStatesTest, EachModeShowsItsClearPanelAndItsRewardPanelAfterTheClearTime) {
    struct Case {
        NGameMode mode;
        bool success;
        const char* clear;  // "" for none
        float clearTime;    // seconds before the reward state; 0 for never
        const char* reward;
        bool clearLeaves = false;  // the clear banner removes itself as it hands over to the reward
    };
    // The times fall into two groups, 4.5 s where a presentation plays and 0.5 s where the result
    // follows almost directly. Challenge and GameView take the long time although they show no
    // clear panel, so the time cannot be derived from the panel column.
    const Case cases[] = {
        {NGameMode::Adventure, true, "NPanelGameClearGuiPreFab", 4.5f, "NPanelRewardGuiPreFab"},
        {NGameMode::Story, true, "NPanelGameClearGuiPreFab", 4.5f, "NPanelRewardGuiPreFab"},
        // A mode with a clear panel takes its whole time, success or not.
        {NGameMode::Adventure, false, "NPanelGameClearGuiPreFab", 4.5f, "NPanelRewardGuiPreFab"},
        {NGameMode::CrystalDungeon, true, "NPanelBattleGameClearGuiPreFab", 4.5f, "NPanelRewardGuiPreFab"},
        {NGameMode::Infinity, true, "NPanelBattleGameClearGuiPreFab", 4.5f, "NPanelRewardGuiPreFab"},
        // The daily dungeon's own panel: the general presentation with the daily reward list.
        {NGameMode::DailyDungeon, true, "NPanelBattleGameClearGuiPreFab", 4.5f, "NPanelDailyRewardGui"},
        {NGameMode::Event, true, "NPanelBattleGameClearGuiPreFab", 4.5f, "NPanelRewardGuiPreFab"},
        // The quest board shows the quest's reward: the clear never goes on.
        {NGameMode::Quest, true, "NPanelBattleGameClearGuiPreFab", 0.0f, ""},
        // The invasion's clear banner stands its presentation, whatever the outcome, and then leads on.
        {NGameMode::Invade, true, "NPanelInvadeClearGui", 4.5f, "NPanelInvadeRewardGui", true},
        {NGameMode::Invade, false, "NPanelInvadeClearGui", 4.5f, "NPanelInvadeRewardGui", true},
        {NGameMode::GuildWar, false, "", 0.5f, "NPanelGuildRewardGui"},
        {NGameMode::DeathTemple, false, "", 0.5f, "NPanelSurvivalRewardGui"},
        {NGameMode::Challenge, true, "", 4.5f, "NPanelChallengeRewardGuiPreFab"},
        {NGameMode::PvPFriend, false, "", 0.5f, "NPanelChallengeRewardGuiPreFab"},
        {NGameMode::Raid, false, "", 0.5f, "NPanelRaidRewardGuiPreFab"},
        {NGameMode::RoadTrial, false, "", 0.5f, "NPanelRoadTrialRewardGui"},
        {NGameMode::GameView, false, "", 4.5f, "NPanelRewardGuiPreFab"},
    };
    for (const Case& c : cases) {
        // Names the mode and outcome in each failure message, because the whole table runs inside
        // one test.
        const std::string what = std::string(eng::EnumName(c.mode)) + (c.success ? " won" : " not won");
        NRealTurnGameManager* battle = Won(c.mode, c.success);
        battle->SetGameState(S::NGameState_GameClear);
        const std::vector<std::string> clear =
            *c.clear ? std::vector<std::string>{c.clear} : std::vector<std::string>{};
        EXPECT_EQ(Shown(), clear) << what;
        // Stops 0.1 s short of the change. For 4.5 s that is 4.4 * 60 = 264 frames, for 0.5 s it
        // is 24. A mode that never goes on is watched for 10 s, or 600 frames.
        const float shortly = c.clearTime > 0.0f ? c.clearTime - 0.1f : 10.0f;
        eng::testing::RunFrames(static_cast<std::int64_t>(shortly * 60.0f));
        EXPECT_EQ(battle->GetGameState(), S::NGameState_GameClear) << what;
        if (c.clearTime > 0.0f) {
            // Twelve frames are 0.2 s, which carries the clock from 0.1 s before the change to 0.1
            // s after it: 276 frames, or 4.6 s, for a clear time of 4.5 s.
            eng::testing::RunFrames(12);
            EXPECT_EQ(battle->GetGameState(), S::NGameState_GameReward) << what;
            // Panels are compared in the order they were added, so a clear panel that stays comes
            // before the reward. Where the banner removes itself the reward stands alone.
            std::vector<std::string> both = c.clearLeaves ? std::vector<std::string>{} : clear;
            both.emplace_back(c.reward);
            EXPECT_EQ(Shown(), both) << what;
        }
        // Destroyed at once rather than at the end of a frame, so that the next case's Won does
        // not meet the battle, screen or sides of this one.
        eng::World::DestroyImmediate(&battle->Owner());
        eng::World::DestroyImmediate(&m_Root->Owner());
        eng::World::DestroyImmediate(&m_Deck->Owner());
        eng::World::DestroyImmediate(&m_Enemy->Owner());
    }
}

// The victory camera frames the middle between the player's spot after the beaten wave and the enemy's spot
// of it: the enemy side has already moved its wave index on.
TEST_F(VictoryStatesTest, TheVictoryCameraLooksAtTheMiddleOfTheLastFoughtSpots) {
    // With index 3 the last fought wave is 2: the player's spot 3 at z 30 and the enemy's spot 2
    // at z 24 give the middle 27. Index 0 has no wave before it and is expected to count as 1: the
    // player's spot 1 at z 10 and the enemy's spot 0 at z 4 give 7.
    struct Case {
        int waveIndex;
        float middleZ;
    };
    // Player spots at z 0, 10, 20, 30; enemy spots 4 further.
    for (const Case& c : {Case{3, (30.0f + 24.0f) * 0.5f}, Case{0, (10.0f + 4.0f) * 0.5f}}) {
        NRealTurnGameManager* battle = Won(NGameMode::Adventure, true);
        for (int i = 0; i < 4; ++i) {
            eng::SceneObject* own = eng::SceneObject::Create("Spot");
            own->SetPosition({0.0f, 0.0f, 10.0f * static_cast<float>(i)});
            m_Deck->m_SpawnSpotList.emplace_back(own);
            eng::SceneObject* foe = eng::SceneObject::Create("Spot");
            foe->SetPosition({0.0f, 0.0f, 10.0f * static_cast<float>(i) + 4.0f});
            m_Enemy->m_SpawnSpotList.emplace_back(foe);
        }
        // The wave index, the spots and the camera have to be in place before GameClear is set,
        // because the checks read the camera's destination right after that call, with no frame in
        // between.
        m_Enemy->m_WaveIndex = c.waveIndex;
        NMainCamera* camera = eng::SceneObject::Create("Camera")->AddComponent<NMainCamera>();
        battle->m_MainCamera = eng::Ref<NMainCamera>(camera);
        battle->SetGameState(S::NGameState_GameClear);
        EXPECT_EQ(camera->CameraState(), NCameraState::CameraState_Move) << c.waveIndex;
        EXPECT_FLOAT_EQ(camera->CamMoveDestPos().y, 3.5f) << c.waveIndex;
        // The camera ends 13.5 behind the middle and 3.5 up, looking at a point 1.2 above the
        // middle. For the middle 27 that is a camera at z 13.5, for 7 one at z -6.5.
        EXPECT_FLOAT_EQ(camera->CamMoveDestPos().z, c.middleZ - 13.5f) << c.waveIndex;
        EXPECT_FLOAT_EQ(camera->CamTarMoveDestPos().y, 1.2f) << c.waveIndex;
        EXPECT_FLOAT_EQ(camera->CamTarMoveDestPos().z, c.middleZ) << c.waveIndex;
        eng::World::DestroyImmediate(&battle->Owner());
        eng::World::DestroyImmediate(&camera->Owner());
        eng::World::DestroyImmediate(&m_Root->Owner());
        eng::World::DestroyImmediate(&m_Deck->Owner());
        eng::World::DestroyImmediate(&m_Enemy->Owner());
    }
}

// A forced end drops the camera move but neither the panels nor the change to the reward state.
TEST_F(VictoryStatesTest, ABattleEndedByForceShowsItsPanelsWithoutTheVictoryCamera) {
    NRealTurnGameManager* battle = Won(NGameMode::Adventure, true);
    // Set before the state changes, since the choice whether to move the camera is made on
    // entering GameClear.
    m_Deck->SetIsForceGameEnd(true);
    NMainCamera* camera = eng::SceneObject::Create("Camera")->AddComponent<NMainCamera>();
    battle->m_MainCamera = eng::Ref<NMainCamera>(camera);
    battle->SetGameState(S::NGameState_GameClear);
    EXPECT_NE(camera->CameraState(), NCameraState::CameraState_Move);
    // 280 frames are about 4.67 s, just past the 4.5 s that an adventure's clear takes.
    eng::testing::RunFrames(280);
    EXPECT_EQ(battle->GetGameState(), S::NGameState_GameReward);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"NPanelGameClearGuiPreFab", "NPanelRewardGuiPreFab"}));
}

TEST_F(VictoryStatesTest, AClearEndsTouchesTheTutorialAndTheTacticalMode) {
    NRealTurnGameManager* battle = Won(NGameMode::Adventure, true);
    NSmartPickManager* picker = eng::SceneObject::Create("Picker")->AddComponent<NSmartPickManager>();
    // A picker is the scene's once it has started.
    eng::testing::RunFrames(1, 0.0f);
    NTutorialManagerGui* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    // A nonzero index stands for a tutorial in progress, so the check below shows that the clear
    // ended it and not that none was running.
    tutorial->m_TutorialIndex = 7;
    eng::GuiToggle* tactical = eng::SceneObject::Create("Tactical")->AddComponent<eng::GuiToggle>();
    // Switched on first, for the same reason: an untouched toggle that was off would prove
    // nothing.
    tactical->Set(true);
    m_Root->m_TgTactical = eng::Ref<eng::GuiToggle>(tactical);
    battle->SetGameState(S::NGameState_GameClear);
    // No frame runs between the state change and these checks, so the three have to be switched
    // off on entering the state and not by a later update.
    EXPECT_FALSE(picker->Enabled());
    EXPECT_FALSE(tutorial->IsTutoPlaying());
    EXPECT_FALSE(tactical->Value());
}

TEST_F(VictoryStatesTest, AClearPutsSummonedUnitsOfBothSidesOutOfTheFight) {
    NRealTurnGameManager* battle = Won(NGameMode::Adventure, true);
    auto unit = [](const char* name) { return eng::SceneObject::Create(name)->AddComponent<NPlayer>(); };
    NPlayer* hero = unit("Hero");
    NPlayer* ownSummon = unit("OwnSummon");
    NPlayer* foe = unit("Foe");
    NPlayer* foeSummon = unit("FoeSummon");
    // An owner is what makes a unit a summon here. The hero and the foe have none, which is the
    // one difference between the units that stay enabled and those that do not.
    ownSummon->m_OwnerPlayer = eng::Ref<NPlayer>(hero);
    foeSummon->m_OwnerPlayer = eng::Ref<NPlayer>(foe);
    // The first entry spells out its pair type so that the list's element type can be deduced; the
    // bare braces after it convert to that type, with both sides held as NCardManager pointers.
    for (auto [side, member] : {std::pair<NCardManager*, NPlayer*>{m_Deck, hero},
                                {m_Deck, ownSummon},
                                {m_Enemy, foe},
                                {m_Enemy, foeSummon}}) {
        // A side lists its units through state records, so a unit without a record in m_PlayerList
        // would not belong to the side at all.
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(member);
        side->m_PlayerList.push_back(record);
    }
    battle->SetGameState(S::NGameState_GameClear);
    EXPECT_EQ(hero->m_PlayerState, NPlayer::NPlayerState::Enable);
    EXPECT_EQ(foe->m_PlayerState, NPlayer::NPlayerState::Enable);
    EXPECT_EQ(ownSummon->m_PlayerState, NPlayer::NPlayerState::Disable);
    EXPECT_EQ(foeSummon->m_PlayerState, NPlayer::NPlayerState::Disable);
}

// In quest mode the last wave's clear comes as the item reward: the clear panel shows, the quest clear goes
// out, and the quest board (not the battle) shows the reward.
TEST_F(VictoryStatesTest, AQuestsItemRewardShowsTheClearPanelAndSendsTheQuestClear) {
    NRealTurnGameManager* battle = Won(NGameMode::Quest, true);
    // The quest clear goes out through the session, so the test stops here if there is none.
    ASSERT_NE(NSession::sm_Session(), nullptr);
    battle->SetGameState(S::NGameState_GameItemReward);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"NPanelBattleGameClearGuiPreFab"}));
    // Checked before any frame runs: the result has to be sent on entering the state, not after
    // the presentation.
    EXPECT_TRUE(battle->ResultSent());
    // Ten seconds is more than twice the 4.5 s after which other modes move on, so an unwanted
    // reward state or a second panel would show by now.
    eng::testing::RunFrames(10 * 60);
    EXPECT_EQ(battle->GetGameState(), S::NGameState_GameItemReward);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"NPanelBattleGameClearGuiPreFab"}));
}

}  // namespace
