/*
 * Drives a wave from the spawned deck or the end of the last battle through IntroWave to
 * BattleBegin, and measures when each step happens. The time comes from stepping frames of a fixed
 * length until a condition holds, and the side managers' moves are read from a log of text lines
 * that is shared between cases and so has to be cleared before a measurement. Other tests check
 * what the intro does on the way: the time scale, the hidden controls, the floor label and the
 * hand-over of the camera between paths. The last test uses another fixture, with a really spawned
 * enemy wave, to see whether the boss music starts.
 */
#include "client/app/NAudioManager.h"
#include "client/app/NMainCamera.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/net/session/NSession.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CameraPath.h"
#include "engine/scene3d/CameraPathAnimator.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/client/battle/NEnemyManagerFixture.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using battletest::BattleTest;
using battletest::SideLog;
using S = NGameState;

// Twenty frames to the game second. It is also the resolution of the measured times, so
// comparisons allow one step of error plus a little for rounding.
constexpr float kStep = 0.05f;

class WaveIntroTest : public BattleTest {
protected:
    // Makes a new battle and new sides at each call and keeps the newest in m_Battle, which
    // Fighting and the tests read. The state has to be one from which the test can go on to
    // IntroWave.
    NRealTurnGameManager* Begin(NGameMode mode, S state = S::NGameState_GameBegin) {
        return m_Battle = MakeBattleWithSides<NRealTurnGameManager>(mode, state);
    }
    // Compares whole lines, so the wave number at the end has to match too. A line from an earlier
    // case would count as well, hence the clearing before each measurement.
    static bool Logged(const std::string& line) {
        return std::find(SideLog().begin(), SideLog().end(), line) != SideLog().end();
    }
    // Game seconds until the condition holds, stepping frames of kStep; -1 when it never does within 10 s.
    static float SecondsUntil(const std::function<bool()>& done) {
        // The condition is tested before the first step, so something that already holds gives 0.
        // Frame 200 is the last one tested, at 200 * 0.05 = 10 s. The frames really run, so a
        // second call measures from the moment the first one returned.
        for (int frame = 0; frame <= 200; ++frame) {
            if (done()) {
                return static_cast<float>(frame) * kStep;
            }
            eng::testing::RunFrames(1, kStep);
        }
        return -1.0f;
    }
    bool Fighting() const { return m_Battle->GetGameState() == S::NGameState_BattleBegin; }

    NRealTurnGameManager* m_Battle = nullptr;
};

// Follows the whole chain for a first wave: the spawned deck starts the path, the path's event
// sends the units off, and the battle begins a second later.
TEST_F(WaveIntroTest, TheFirstWaveWithAnIntroPathWaitsForThePathsStartEvent) {
    Begin(NGameMode::Adventure);
    eng::SceneObject* path = eng::SceneObject::Create("IntroPath");
    path->AddComponent<eng::CameraPath>();
    auto* animator = path->AddComponent<eng::CameraPathAnimator>();
    animator->SetDuration(2.0f);
    // The position is a share of the path's run: 0.5 of 2 s puts the event at 1 s. It is sent by
    // name to the object that carries the battle manager.
    animator->AddEvent(0.5f, "OnPath_StarUp", &m_Battle->Owner());
    m_Battle->m_CamIntroPath = path;

    SideLog().clear();
    m_Battle->OnNotify_OnSpawnDeck(false);
    ASSERT_EQ(m_Battle->GetGameState(), S::NGameState_IntroWave);
    EXPECT_TRUE(animator->IsPlaying());
    // The path reaches its start event after 1 s: only then do the units walk up and the battle get ready.
    EXPECT_NEAR(SecondsUntil([] { return Logged("deck:Move:User:0"); }), 1.0f, kStep + 1e-4f);
    // Counted from the units' move, not from the spawn, so the fight begins about 2 s after the
    // deck was spawned.
    EXPECT_NEAR(SecondsUntil([&] { return Fighting(); }), 1.0f, kStep + 1e-4f);
}

TEST_F(WaveIntroTest, ALaterWaveWaitsItsWaveWaitBeforeItsIntroAndOneSecondMoreBeforeTheBattle) {
    struct Case {
        int wave;
        float waveWait;
        float intro;
        float battle;
    };
    // The first wave ignores the wait of 2 s: its intro comes at 0 and the battle at 1. A later
    // wave waits it out, so its intro comes at 2 and the battle at 3.
    for (const Case& c : {Case{0, 2.0f, 0.0f, 1.0f}, Case{1, 2.0f, 2.0f, 3.0f}}) {
        Begin(NGameMode::Adventure, S::NGameState_BattleEnd);
        m_Battle->m_WaveWaitTime = c.waveWait;
        m_Enemy->m_WaveIndex = c.wave;
        SideLog().clear();
        m_Battle->SetGameState(S::NGameState_IntroWave);
        const std::string move = "deck:Move:User:" + std::to_string(c.wave);
        const float intro = SecondsUntil([&] { return Logged(move); });
        EXPECT_NEAR(intro, c.intro, kStep + 1e-4f) << c.wave;
        // The second measurement starts where the first ended, so the two are added to get the
        // time since IntroWave. Each may be one frame late, which is why two steps are allowed
        // here.
        EXPECT_NEAR(intro + SecondsUntil([&] { return Fighting(); }), c.battle, 2 * kStep + 1e-4f) << c.wave;
    }
}

TEST_F(WaveIntroTest, LaterAndRaidWavesComeInFasterUntilTheBattleBegins) {
    struct Case {
        const char* name;
        NGameMode mode;
        int wave;
        bool faster;
    };
    // A raid's first wave counts as fast while an adventure's does not, so the wave index alone
    // does not decide.
    const Case cases[] = {
        {"a later wave", NGameMode::Adventure, 1, true},
        {"the first wave", NGameMode::Adventure, 0, false},
        {"a raid's first wave", NGameMode::Raid, 0, true},
    };
    for (const Case& c : cases) {
        Begin(c.mode, S::NGameState_BattleEnd);
        const NGameOption* option = MakeOption();
        const float speed = option->GameAcceleration();
        // Starts from the player's own chosen speed, the value the intro adds to and has to come
        // back to.
        NSession::SetTimeScale(speed);
        m_Enemy->m_WaveIndex = c.wave;
        SideLog().clear();
        m_Battle->SetGameState(S::NGameState_IntroWave);
        // The intro task has run once the enemy side was sent to its spot.
        const auto introRan = [] {
            // A match at position 0 makes this a test for the prefix, so the move to any spot of
            // the enemy side counts.
            return std::any_of(SideLog().begin(), SideLog().end(),
                               [](const std::string& line) { return line.rfind("enemy:Move:", 0) == 0; });
        };
        // The speed is raised inside the intro task, so reading it straight after the state change
        // could be too early.
        ASSERT_GE(SecondsUntil(introRan), 0.0f) << c.name;
        // The 0.8 is added, not multiplied: at a chosen speed of 1 a fast wave comes in at 1.8, at
        // 2 it comes in at 2.8.
        EXPECT_FLOAT_EQ(NSession::TimeScale(), speed + (c.faster ? 0.8f : 0.0f)) << c.name;
        ASSERT_GE(SecondsUntil([&] { return Fighting(); }), 0.0f) << c.name;
        EXPECT_FLOAT_EQ(NSession::TimeScale(), speed) << c.name;
    }
}

TEST_F(WaveIntroTest, TheIntroHidesTheDeckCardsAndTacticsAndTheDeathTempleShowsItsFloor) {
    // Supplies the text that the floor label is built from; {0} is replaced by the floor number.
    const testsupport::TestTerms terms{{"Fomat_DeathTemple_Floor", "Floor {0}"}};
    Begin(NGameMode::DeathTemple, S::NGameState_BattleEnd);
    battletest::RecordingRootGui* screen = MakeRootGui();
    auto* label = eng::SceneObject::Create("StageName")->AddComponent<eng::GuiLabel>();
    screen->m_StageName = label;
    // Wave indices count from 0 and floors from 1, so index 4 has to read "Floor 5".
    m_Enemy->m_WaveIndex = 4;
    m_Battle->SetGameState(S::NGameState_IntroWave);
    EXPECT_FALSE(screen->m_ShowDeckInfo);
    EXPECT_FALSE(screen->m_ShowTactical);
    EXPECT_EQ(label->Text(), "Floor 5");
}

TEST_F(WaveIntroTest, TheIntroPathsEndHandsTheCameraToThePlayPath) {
    Begin(NGameMode::Adventure);
    eng::SceneObject* cameraObject = eng::SceneObject::Create("Main Camera");
    cameraObject->AddComponent<eng::Camera>();
    NMainCamera* camera = cameraObject->AddComponent<NMainCamera>();
    m_Battle->m_MainCamera = camera;
    const auto makePath = [](const char* name) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        object->AddComponent<eng::CameraPath>()->SetPoints({{{0.0f, 5.0f, -10.0f}}, {{10.0f, 5.0f, -10.0f}}});
        object->AddComponent<eng::CameraPathAnimator>();
        return object;
    };
    eng::SceneObject* intro = makePath("IntroPath");
    eng::SceneObject* play = makePath("PlayPath");
    // The intro path holds the camera at the start. It has to let go at its end, or two paths
    // would have a claim on the same camera.
    intro->GetComponent<eng::CameraPathAnimator>()->SetAnimationObject(cameraObject);
    m_Battle->m_CamIntroPath = intro;
    m_Battle->m_CamGamePath = play;

    // Called directly instead of playing the path to its end, so the hand-over is tested apart
    // from the timing.
    m_Battle->OnEnd_IntroPathAni();
    EXPECT_EQ(intro->GetComponent<eng::CameraPathAnimator>()->AnimationObject(), nullptr);
    EXPECT_EQ(play->GetComponent<eng::CameraPathAnimator>()->Orientation(),
              eng::CameraPathAnimator::OrientationMode::FollowTransform);
    EXPECT_EQ(camera->CamPath(), play->GetComponent<eng::CameraPath>());
    EXPECT_EQ(camera->CameraState(), NCameraState::CameraState_PathChase);
    // Gives the chase along the play path two updates, so that a path the camera cannot follow
    // fails here.
    eng::testing::RunFrames(2, kStep);
}

TEST_F(WaveIntroTest, ACameraPlayingAPathHoldsTheBattleBegin) {
    Begin(NGameMode::Adventure, S::NGameState_BattleEnd);
    eng::SceneObject* cameraObject = eng::SceneObject::Create("Main Camera");
    cameraObject->AddComponent<eng::Camera>();
    NMainCamera* camera = cameraObject->AddComponent<NMainCamera>();
    m_Battle->m_MainCamera = camera;
    eng::SceneObject* path = eng::SceneObject::Create("ShowPath");
    path->AddComponent<eng::CameraPath>()->SetPoints({{{0.0f, 5.0f, -10.0f}}, {{10.0f, 5.0f, -10.0f}}});
    auto* animator = path->AddComponent<eng::CameraPathAnimator>();
    // Long enough that the path cannot end by itself while the test runs; the stop below is what
    // releases the battle.
    animator->SetDuration(100.0f);
    // The camera has to be following this very path: it is the camera's playing path that holds
    // the battle back.
    camera->SetCameraPathChase(path->GetComponent<eng::CameraPath>(), false);
    animator->Play();
    m_Enemy->m_WaveIndex = 1;
    m_Battle->SetGameState(S::NGameState_IntroWave);
    eng::testing::RunFrames(60, 2 * kStep);
    EXPECT_FALSE(Fighting()) << "held for 3 s, a second beyond the intro's own wait";
    animator->Stop();
    EXPECT_GE(SecondsUntil([&] { return Fighting(); }), 0.0f);
}

TEST_F(WaveIntroTest, TheSpawnedTeamsLivingUnitsLeadTheCamera) {
    Begin(NGameMode::Adventure);
    eng::SceneObject* cameraObject = eng::SceneObject::Create("Main Camera");
    cameraObject->AddComponent<eng::Camera>();
    NMainCamera* camera = cameraObject->AddComponent<NMainCamera>();
    m_Battle->m_MainCamera = camera;
    std::vector<eng::SceneObject*> units;
    // The dead unit stands between two living ones, so the expected list of units 0 and 2 shows
    // both that it is skipped and that the order of the rest is kept.
    for (bool dead : {false, true, false}) {
        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = object->AddComponent<NPlayer>();
        record->m_Death = dead;
        m_Deck->m_PlayerList.push_back(record);
        units.push_back(object);
    }
    m_Battle->OnNotify_OnSpawnDeck(false);
    ASSERT_EQ(camera->ChaseList().size(), 2u);
    EXPECT_EQ(camera->ChaseList()[0].Get(), units[0]);
    EXPECT_EQ(camera->ChaseList()[1].Get(), units[2]);
}

// The real-time manager over a spawned wave of the enemy side.
class BossIntroTest : public enemytest::EnemyManagerTest {};

TEST_F(BossIntroTest, AWaveWithABossPlaysTheBossMusicExceptInInvasions) {
    struct Case {
        NGameMode mode;
        std::array<int, 5> classes;
        bool music;
        int stage;
    };
    // The second slot's class is the one that varies: 7 brings the music and 5 does not, and 7 in
    // an invasion stays silent. Each case has a stage of its own, and with it a troop of its own
    // (906, 907, 908), so no case reuses another's tables.
    const Case cases[] = {
        {NGameMode::Quest, {0, 7, 0, 0, 0}, true, 6},
        {NGameMode::Quest, {0, 5, 0, 0, 0}, false, 7},
        {NGameMode::Invade, {0, 7, 0, 0, 0}, false, 8},
    };
    // The fixture's own manager makes way for a real-time one, which has the wave intro under
    // test.
    eng::World::DestroyImmediate(&m_Battle->Owner());
    auto* battle = eng::SceneObject::Create("RtBattle")->AddComponent<NRealTurnGameManager>();
    m_Battle = battle;
    auto* audio = eng::SceneObject::Create("Audio")->AddComponent<NAudioManager>();
    battle->m_MusicBossObject = eng::AudioClip::Create("boss_theme", 60.0f);
    for (const Case& c : cases) {
        // The first case starts the boss theme and the next two expect silence, so music left over
        // from the case before would make them fail.
        audio->StopMusic(NAudioManager::kMusicChannel, true);
        eng::testing::RunFrames(1);
        const int troop = 900 + c.stage;
        AddTroop(troop, {201, 202, 203, 0, 0}, c.classes);
        AddStage(c.stage, {{NWavePurpose::Eliminate, 0, troop}});
        SetMode(c.mode);
        Try(c.stage);
        m_Enemy->ClearPlayerList();
        RunSpawn(m_Enemy->SpawnWaveCo(0.0f, false, false));
        // The wave was spawned by the line above, so the intro must not spawn another one over it.
        battle->m_SkipWaveSpawn = true;
        battle->StartTask(battle->OnGameState_IntroWaveCo(0.0f));
        // The channel, its source and the clip may each be missing when nothing has played, so
        // each is tested before it is used. No frame runs after the task is started, so the music
        // has to begin in the task's first step.
        const auto channel = audio->mAudioSources.find(NAudioManager::kMusicChannel);
        const eng::AudioSource* source = channel != audio->mAudioSources.end() && channel->second
                                             ? channel->second->GetComponent<eng::AudioSource>()
                                             : nullptr;
        const bool playing = source && source->Clip() && source->Clip()->Name() == "boss_theme";
        EXPECT_EQ(playing, c.music) << eng::EnumName(c.mode) << " class " << c.classes[1];
    }
}

}  // namespace
