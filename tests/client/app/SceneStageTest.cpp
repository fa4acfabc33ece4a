/*
 * Drives stage changes and checks which scene a request loads, which lobby variant is chosen, how
 * a battle is left through a loading scene and how the stage history is kept. A table gives the
 * expected outcome per stage number; empty scenes are registered from it so that a load shows in
 * the active scene's path. A request is judged twice: at once by the scene name written to the
 * session, and some frames later by the scene that is really active. The session pointer is null
 * until Screen() has run, so that helper comes before the checks that use it.
 */
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/lobby/NLobbyManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "engine/core/Scene.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/ClientTest.h"

#include <string>

namespace {

// Nothing asks for no scene and logs no refusal. Error logs the refusal but still asks for the
// first lobby variant, so it differs from Lobby only by the log line.
enum class Kind { Nothing, Scene, Lobby, Error };
struct StageCase {
    // A plain number and not the enumeration, so that the table can also hold values beyond its
    // last entry, such as 98 and 250.
    int value;
    Kind kind;
    // Filled for the kind Scene only. It is compared character for character with the session's
    // scene name, so a renamed scene needs its row changed as well.
    const char* path;
    // True when the scene is active by the end of the frame of the request, although the manager
    // asks for asynchronous loading.
    bool synchronous;
};

// What every stage loads, as the stage table of the screens lists it.
const StageCase kStages[] = {
    {0, Kind::Nothing, "", false},
    {1, Kind::Scene, "Resources/Scenes/sceneLogo", false},
    {2, Kind::Scene, "Resources/Scenes/scenePatch", false},
    {3, Kind::Scene, "bundle/scene/intitle/sceneTitle", false},
    {4, Kind::Lobby, "", false},
    {5, Kind::Lobby, "", false},
    {6, Kind::Error, "", false},
    {7, Kind::Scene, "Resources/Scenes/sceneLobbyLoading", true},
    {8, Kind::Scene, "bundle/scene/inlobby/sceneHero", false},
    {9, Kind::Scene, "bundle/scene/inlobby/sceneDetail", false},
    {10, Kind::Scene, "bundle/scene/inlobby/sceneHeroItem", false},
    {11, Kind::Scene, "bundle/scene/inlobby/sceneHeroPromotion", false},
    {12, Kind::Scene, "bundle/scene/inlobby/scenePromotePresent", false},
    {13, Kind::Scene, "bundle/scene/inlobby/sceneEnhance", false},
    {14, Kind::Scene, "bundle/scene/inlobby/sceneEnhancePresent", false},
    {15, Kind::Scene, "bundle/scene/inlobby/sceneRandLevel", false},
    {16, Kind::Scene, "bundle/scene/inlobby/sceneRandLevelPresent", false},
    {17, Kind::Scene, "bundle/scene/inlobby/sceneSkillEnhance", false},
    {18, Kind::Scene, "bundle/scene/inlobby/sceneHeroCompose", false},
    {19, Kind::Scene, "bundle/scene/inlobby/sceneHeroSpecialCompose", false},
    {20, Kind::Scene, "bundle/scene/inlobby/sceneHeroComposeDirection", false},
    {21, Kind::Scene, "bundle/scene/inlobby/sceneHeroSealPresent", false},
    {22, Kind::Scene, "Resources/Scenes/sceneStructCastle", false},
    {23, Kind::Scene, "bundle/scene/inlobby/sceneItem", false},
    {24, Kind::Scene, "bundle/scene/inlobby/sceneItemMake", false},
    {25, Kind::Scene, "bundle/scene/inlobby/sceneItemTrade", false},
    {26, Kind::Scene, "bundle/scene/inlobby/sceneItemCombine", false},
    {27, Kind::Scene, "bundle/scene/inlobby/sceneItemCombinePresnet", false},
    {28, Kind::Scene, "bundle/scene/inlobby/sceneItemEnhance", false},
    {29, Kind::Scene, "bundle/scene/inlobby/sceneItemEnhancePresnet", false},
    {30, Kind::Scene, "bundle/scene/inlobby/sceneRune", false},
    {31, Kind::Scene, "bundle/scene/guild/sceneGuild_001", false},
    {32, Kind::Scene, "bundle/scene/guild/sceneGuildSendTroop", false},
    {33, Kind::Scene, "bundle/scene/guild/sceneGuildBuildPresent", false},
    {34, Kind::Scene, "bundle/scene/guild/sceneGuildDeck", false},
    {35, Kind::Scene, "bundle/scene/inlobby/sceneFriend", false},
    {36, Kind::Error, "", false},
    {37, Kind::Scene, "bundle/scene/inlobby/sceneBook", false},
    {38, Kind::Scene, "bundle/scene/inlobby/sceneBookDetail", false},
    {39, Kind::Scene, "bundle/scene/inlobby/sceneEvolutionDetail", false},
    {40, Kind::Scene, "bundle/scene/inlobby/sceneShop", false},
    {41, Kind::Scene, "bundle/scene/inlobby/sceneSummonShop", false},
    {42, Kind::Scene, "bundle/scene/inlobby/sceneAdventure", false},
    {43, Kind::Error, "", false},
    {44, Kind::Nothing, "", false},
    {45, Kind::Scene, "Resources/Scenes/sceneLoading", true},
    {46, Kind::Scene, "Resources/Scenes/sceneGameResult", false},
    {47, Kind::Scene, "bundle/scene/invade/sceneInvade", false},
    {48, Kind::Scene, "bundle/scene/inlobby/sceneMulti", false},
    {49, Kind::Scene, "bundle/scene/inlobby/sceneLottery", false},
    {50, Kind::Scene, "bundle/scene/inlobby/sceneLotterySelect", false},
    {51, Kind::Scene, "bundle/scene/inlobby/sceneLotteryItem", false},
    {52, Kind::Scene, "bundle/scene/inlobby/sceneLotteryCard_10", false},
    {53, Kind::Scene, "bundle/scene/inlobby/sceneLotteryItem_10", false},
    {54, Kind::Nothing, "", false},
    {55, Kind::Scene, "Resources/Scenes/sceneCutSceneLoading", false},
    {56, Kind::Scene, "bundle/scene/inlobby/sceneInfiniteSelect", false},
    {57, Kind::Scene, "bundle/scene/survival/sceneSurvivalSelect", false},
    {58, Kind::Scene, "bundle/scene/survival/sceneSurvivalDeck", false},
    {59, Kind::Scene, "bundle/scene/pvp/sceneChallenge", false},
    {60, Kind::Scene, "bundle/scene/pvp/sceneChallengeDeck", false},
    {61, Kind::Error, "", false},
    {62, Kind::Scene, "bundle/scene/inlobby/sceneTemple", false},
    {63, Kind::Scene, "bundle/scene/story/sceneStory", false},
    {64, Kind::Scene, "bundle/scene/quest/sceneQuest", false},
    {65, Kind::Scene, "bundle/scene/inlobby/sceneDevilCrystal", false},
    {66, Kind::Scene, "bundle/scene/inlobby/sceneDevilCrystalPresent", false},
    {67, Kind::Scene, "bundle/scene/inlobby/sceneDevilCrystalEnhance", false},
    {68, Kind::Scene, "bundle/scene/inlobby/sceneGameView", false},
    {69, Kind::Scene, "Resources/Scenes/sceneGameViewLoading", false},
    {70, Kind::Scene, "Resources/Scenes/sceneSelectServer", false},
    {71, Kind::Scene, "bundle/scene/dual/sceneDual", false},
    {72, Kind::Scene, "bundle/scene/dual/sceneDualPick", false},
    {73, Kind::Scene, "bundle/scene/raid/sceneRaid", false},
    {74, Kind::Scene, "bundle/scene/raid/sceneRaidDeck", false},
    {75, Kind::Scene, "Resources/Scenes/sceneRegistLoading", false},
    {76, Kind::Scene, "bundle/scene/intitle/sceneRegist", false},
    {77, Kind::Scene, "bundle/scene/inlobby/sceneHeroTranscend", false},
    {78, Kind::Scene, "bundle/scene/inlobby/sceneTranscendPresent", false},
    {79, Kind::Scene, "bundle/scene/inlobby/sceneDailyDungeon", false},
    {80, Kind::Scene, "bundle/scene/inlobby/sceneVisitHero", false},
    {81, Kind::Scene, "bundle/scene/inlobby/sceneItemBook", false},
    {82, Kind::Scene, "bundle/scene/roadTrial/sceneRoadTrial", false},
    {83, Kind::Scene, "bundle/scene/roadTrial/sceneRoadTrialDeck", false},
    {84, Kind::Scene, "bundle/scene/inlobby/sceneShopPackage", false},
    {85, Kind::Scene, "bundle/scene/inlobby/sceneSpecialBook", false},
    {86, Kind::Scene, "bundle/scene/inlobby/sceneCostume", false},
    {87, Kind::Scene, "bundle/scene/inlobby/sceneCostumeSet", false},
    {88, Kind::Scene, "Resources/scene/sceneCoindozer", true},
    {89, Kind::Scene, "Resources/Scenes/sceneShowcaseLoading", true},
    {90, Kind::Scene, "bundle/scene/inlobby/sceneShowcase", false},
    {91, Kind::Scene, "bundle/scene/infinity/sceneInfinityDeck", false},
    {92, Kind::Scene, "bundle/scene/inlobby/sceneSuccessor", false},
    {93, Kind::Scene, "bundle/scene/inlobby/sceneHeroDetail", false},
    {94, Kind::Scene, "bundle/scene/arena/sceneArena", false},
    {95, Kind::Scene, "bundle/scene/arena/sceneArenaDeck", false},
    {96, Kind::Scene, "bundle/scene/inlobby/sceneHeroPotential", false},
    {97, Kind::Scene, "bundle/scene/inlobby/sceneLevelUp", false},
    {98, Kind::Error, "", false},
    {250, Kind::Error, "", false},
};

// The lobby of a user without a guild who has not cleared chapter 3. That is the state of a fresh
// fixture, so it is what the Lobby and Error rows expect.
constexpr const char* kLobby1 = "bundle/scene/inlobby/sceneLobbyLv1";

class SceneStageTest : public testsupport::ClientTest {
protected:
    // Every scene the table names (and the lobby variants) exists, so that each request visibly loads.
    void RegisterEveryScene() {
        for (const StageCase& c : kStages) {
            // The other kinds have no path of their own: they either load nothing or end in a
            // lobby variant, and those are registered below.
            if (c.kind == Kind::Scene) {
                eng::SceneManager::Register(c.path, [](eng::Scene&) {});
            }
        }
        for (int variant = 1; variant <= 5; ++variant) {
            eng::SceneManager::Register("bundle/scene/inlobby/sceneLobbyLv" + std::to_string(variant),
                                        [](eng::Scene&) {});
        }
    }
    // Makes the manager that carries the requests, with asynchronous loading on, so that the
    // stages marked synchronous are seen to load at once in spite of it. The session is picked up
    // after one frame. After an engine reset this has to be called again, or m_Session would still
    // point to the session from before.
    NManagerBase* Screen() {
        NManagerBase* manager = MakeScreen();
        manager->SetAsyncLoad(true);
        eng::testing::RunFrames(1);
        m_Session = NSession::sm_Session();
        return manager;
    }
    static std::string ActivePath() { return eng::SceneManager::ActiveScene().Path(); }
    NSession* m_Session = nullptr;
};

TEST_F(SceneStageTest, EveryStageLoadsItsSceneInItsModeOrEntersTheLobby) {
    // The rows run from 0 to 97 without a gap, one for each entry. A stage added to the
    // enumeration stops the test here until the table has been looked at again.
    ASSERT_EQ(eng::EnumCount<NSceneStage>(), 98u);
    for (const StageCase& c : kStages) {
        SCOPED_TRACE("stage " + std::to_string(c.value));
        // Each row gets a fresh engine, so that neither the active scene nor the last scene name
        // of the row before can satisfy its checks. Content and scenes are then registered again,
        // before the manager is made.
        eng::testing::ResetEngine();
        NClientContent::Register();
        RegisterEveryScene();
        Screen();
        // Capturing starts after the manager has been set up, so only lines written from the stage
        // change onwards count.
        eng::testing::LogCapture log;
        // A row of the kind Nothing has to leave this scene active to the end.
        std::string before = ActivePath();
        NManagerBase::ChangeStage(static_cast<NSceneStage>(c.value));
        // Stage 7 expects its own path, stage 6 the first lobby variant along with an error line,
        // and stage 0 an empty name, because a fresh session has not asked for a scene yet.
        std::string expected = c.kind == Kind::Scene ? c.path : (c.kind == Kind::Nothing ? "" : kLobby1);
        EXPECT_EQ(m_Session->m_LastSceneName, expected);
        EXPECT_EQ(log.Contains(eng::LogLevel::Error, "NManagerBase::ChangeStage::NotExitSceneStage"),
                  c.kind == Kind::Error);
        // A synchronous load applies at the end of this frame; an asynchronous one waits a frame for its
        // hand-over.
        eng::testing::RunFrames(1);
        // Without a request there is no path to wait for, so the comparison would say nothing
        // about the loading mode.
        if (c.kind != Kind::Nothing) {
            // Checks both directions at once: a synchronous scene must be active by now, and an
            // asynchronous one must not be yet.
            EXPECT_EQ(ActivePath() == expected, c.synchronous);
        }
        // Three frames after the request both modes have finished, so from here on the rows are
        // judged alike.
        eng::testing::RunFrames(2);
        EXPECT_EQ(ActivePath(), expected.empty() ? before : expected);
    }
}

TEST_F(SceneStageTest, BattleLikeStagesLogTheirLoadingStageAndLoadNothing) {
    Screen();
    eng::testing::LogCapture log;
    // A battle and a cut-scene are entered through their loading stages, so a direct request is
    // answered with a log line that names the stage to use. No scene has to be registered for
    // this.
    NManagerBase::ChangeStage(NSceneStage::SceneStage_Game);
    NManagerBase::ChangeStage(NSceneStage::SceneStage_CutScene);
    EXPECT_TRUE(log.Contains("SceneStage_Game should enter by SceneStage_GameLoading"));
    EXPECT_TRUE(log.Contains("SceneStage_CutScene should enter by SceneStage_CutSceneLoading"));
}

TEST_F(SceneStageTest, LobbyVariantFollowsGuildLevelForTheLobbyAndCampaignProgressOtherwise) {
    struct Case {
        NSceneStage stage;
        bool inGuild;
        int guildLevel;
        bool chapter3Cleared;
        int variant;
    };
    // The guild levels sit at the borders: 7 gives variant 2, 8 and 17 give 4, and 18 gives 5. On
    // the lobby stage the guild goes before the campaign, since level 7 with chapter 3 cleared
    // gives 2 and not 3. The invade and visit stages leave the guild out, so level 18 there gives
    // 1 or 3 by campaign progress alone.
    const Case cases[] = {
        {NSceneStage::SceneStage_Lobby, false, 1, false, 1},
        {NSceneStage::SceneStage_Lobby, false, 1, true, 3},
        {NSceneStage::SceneStage_Lobby, true, 7, true, 2},
        {NSceneStage::SceneStage_Lobby, true, 8, false, 4},
        {NSceneStage::SceneStage_Lobby, true, 17, true, 4},
        {NSceneStage::SceneStage_Lobby, true, 18, false, 5},
        {NSceneStage::SceneStage_LobbyInvade, true, 18, false, 1},
        {NSceneStage::SceneStage_LobbyInvade, true, 18, true, 3},
        {NSceneStage::SceneStage_LobbyVisit, true, 18, true, 3},
    };
    Screen();
    eng::SceneObject* stores = eng::SceneObject::Create("Stores");
    auto* guild = stores->AddComponent<NGuildInven>();
    // Chapter 3 of the first world ends with stage 30.
    auto* data = stores->AddComponent<NDataManager>();
    // One stage row is enough. It ties index 30 to chapter 3 of the first world on the easy
    // adventure path, so clearing stage 30 below counts as clearing the chapter.
    NStageData last;
    last.m_StageIndex = 30;
    last.m_Chapter = 3;
    last.m_Slot = 1;
    last.m_LevelOfDifficulty = NLevelOfDifficulty::Easy;
    last.m_World = NAdvStageDepth::World1;
    last.m_GameMode = NGameMode::Adventure;
    NWorldData world;
    world.m_WorldIndex = 1;
    testsupport::SetCampaignRows(*data, {last}, {{3, NAdvStageDepth::World1}}, {world});
    // Has to follow the rows, because the stage information is built from them. It is done once,
    // as the cases change only the user and the guild.
    data->BuildStageInfo();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.stage)) + " guild level " + std::to_string(c.guildLevel));
        // A new user per case, because cleared progress is only ever added here and would carry
        // over into the cases that expect an uncleared chapter.
        eng::SceneObject* userObject = eng::SceneObject::Create("User");
        auto* user = userObject->AddComponent<NUserInstance>();
        if (c.chapter3Cleared) {
            user->SetStageDepth(NStageDepth::Adventure, 30, true);
        }
        // Membership hangs on the sequence number: 0 stands for no guild, and 77 is just some
        // number other than that. The level is set in either case, so the rows without a guild
        // also show that a level alone does not count.
        guild->m_GuildSeq = c.inGuild ? 77 : 0;
        guild->m_GuildLevel = c.guildLevel;
        NManagerBase::ChangeStage(c.stage);
        // The request itself writes the name, so no frame has to run and the lobby scenes need not
        // be registered.
        EXPECT_EQ(m_Session->m_LastSceneName,
                  "bundle/scene/inlobby/sceneLobbyLv" + std::to_string(c.variant));
        // Removed at once and not at the end of a frame, since no frame runs between the cases and
        // the next one must find only its own user.
        eng::World::DestroyImmediate(userObject);
    }
}

// Puts a counter in place of the lobby's real initialisation, so that a second entry can be seen
// without the data a full lobby would need.
class CountingLobby : public NLobbyManager {
public:
    void InitLobby() override { ++m_Inits; }
    int m_Inits = 0;
};

TEST_F(SceneStageTest, SecondEntryOfTheSameLobbyReinitialisesInPlace) {
    RegisterEveryScene();
    auto* lobby = MakeScreen<CountingLobby>();
    eng::testing::RunFrames(1);
    // Makes the session believe that this lobby was the last scene loaded, which turns the request
    // below into a second entry.
    NSession::sm_Session()->m_LastSceneName = kLobby1;
    NManagerBase::ChangeStage(NSceneStage::SceneStage_Lobby);
    eng::testing::RunFrames(3);
    EXPECT_EQ(lobby->m_Inits, 1);
    EXPECT_EQ(NSession::sm_Session()->m_LastSceneName, kLobby1);
    // The name was only written by hand, so the lobby scene has never been active. It is
    // registered and three frames are enough for a load, so an active lobby here would mean that
    // the request had loaded it and not initialised in place.
    EXPECT_NE(ActivePath(), kLobby1);
}

TEST_F(SceneStageTest, ChangeSceneNotifyLeavesBattlesThroughTheLobbyLoadingScene) {
    struct Case {
        const char* name;
        NSceneStage current;
        // Whether a stage instance exists at all. Without one there is nothing to hold the try
        // state, and tryState is not used.
        bool stageInstance;
        NTryGameData::NTryGameState tryState;
        NSceneStage expectedTarget;
        NSceneStage expectedSub;
    };
    using S = NSceneStage;
    using T = NTryGameData::NTryGameState;
    // Leaving a battle sets two stages: the lobby loading scene as the target and the wanted stage
    // as the sub stage behind it. A cut-scene takes the same detour while the try state is None.
    // With TryGameState_Game it goes straight to the wanted stage and the sub stage stays None,
    // just as from the lobby.
    const Case cases[] = {
        {"battle", S::SceneStage_Game, false, T::TryGameState_None, S::SceneStage_LobbyLoading,
         S::SceneStage_Hero},
        {"battle view", S::SceneStage_GameView, false, T::TryGameState_None, S::SceneStage_LobbyLoading,
         S::SceneStage_Hero},
        {"cut-scene outside a battle", S::SceneStage_CutScene, true, T::TryGameState_None,
         S::SceneStage_LobbyLoading, S::SceneStage_Hero},
        {"cut-scene of a battle", S::SceneStage_CutScene, true, T::TryGameState_Game, S::SceneStage_Hero,
         S::SceneStage_None},
        {"lobby", S::SceneStage_Lobby, false, T::TryGameState_None, S::SceneStage_Hero, S::SceneStage_None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::testing::ResetEngine();
        NClientContent::Register();
        RegisterEveryScene();
        NManagerBase* manager = Screen();
        if (c.stageInstance) {
            // The instance must exist, with its state set, before the notification below, which
            // chooses the route from it.
            eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>()->TryGameData().m_TryGameState =
                c.tryState;
        }
        // The current stage is set by hand, so the case starts in a battle or cut-scene without
        // loading one.
        m_Session->SetCurrentStage(c.current);
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Hero);
        // No frame has run since the call, so the two stages are read while the change is still
        // waiting behind the fade.
        EXPECT_EQ(m_Session->ToSceneStage(), c.expectedTarget);
        EXPECT_EQ(m_Session->ToSubSceneStage(), c.expectedSub);
        EXPECT_TRUE(NManagerBase::IsScreenFadePresent());
    }
}

TEST_F(SceneStageTest, ChangeSceneNotifyToTheCurrentStageDoesNothingNotEvenAFade) {
    NManagerBase* manager = Screen();
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Hero);
    manager->ChangeSceneNotify(NSceneStage::SceneStage_Hero);
    EXPECT_FALSE(NManagerBase::IsScreenFadePresent());
    // The target is still None, so the request was dropped before anything was stored and no later
    // frame can act on it.
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_None);
}

TEST_F(SceneStageTest, StageStackDropsRepeatsAndPopsThePreviousStage) {
    NManagerBase* manager = Screen();
    using S = NSceneStage;
    // The second Hero does not add an entry. The stack grows to Lobby, Hero, Item and then falls
    // back to Lobby, Hero, so going back to a screen cannot make the history grow without end.
    for (S stage : {S::SceneStage_Lobby, S::SceneStage_Hero, S::SceneStage_Item, S::SceneStage_Hero}) {
        manager->SetCurrentStage(stage);
    }
    EXPECT_EQ(m_Session->SceneStageStack(), (std::vector<S>{S::SceneStage_Lobby, S::SceneStage_Hero}));
    // The target stage now names Item, the stage that the return to Hero took off the stack.
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_Item);
    // A pop removes the current stage and answers with the one before it: Hero goes and Lobby is
    // returned. The next pop finds nothing before Lobby and answers None.
    EXPECT_EQ(m_Session->PopSceneStage(), S::SceneStage_Lobby);
    EXPECT_EQ(m_Session->PopSceneStage(), S::SceneStage_None);
}

}  // namespace
