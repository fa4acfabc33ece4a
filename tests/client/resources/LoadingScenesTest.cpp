/*
 * Runs the lobby and battle loading scenes against small hand-made tables and checks what they
 * register with the asset loader: bundle tags, preload entries with their lifetime, and pooled
 * models. A test fills the tables, the user, the deck or the stage attempt first, then creates a
 * loading scene and runs one frame, and after that reads the loader's lists and the scene's tags.
 * The two scene subclasses count the hand-over to the loader, so registration is tested without a
 * download. Much of the state is static or shared (hero inventory, session, loader, flags), which
 * is why the fixtures reset parts of it and why a scene is destroyed before the next one is made.
 */
#include "client/base/NConfigManager.h"
#include "client/data/NBuffData.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NCostumeData.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/data/NExplosionData.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/data/NItemData.h"
#include "client/data/NProjectileData.h"
#include "client/data/NRewardData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSuccessorData.h"
#include "client/data/NTrapData.h"
#include "client/data/NTroopData.h"
#include "client/data/NTutoData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/app/NLoadingManager.h"
#include "client/app/NLobbyLoading.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/ChanceRows.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The loading scenes with the hand-over to the loader counted instead of run.
class TestLobbyLoading : public NLobbyLoading {
    ENG_CLASS(TestLobbyLoading, NLobbyLoading)
public:
    void StartDownloadAndLoad() override { ++m_Started; }
    // Belongs to the one scene object, so it starts at 0 for each new scene; 1 means registration
    // ran through and handed over exactly once.
    int m_Started = 0;
};

// Battle counterpart of the class above. Its counter also proves the failure path: without a stage
// attempt it has to stay at 0.
class TestBattleLoading : public NLoadingManager {
    ENG_CLASS(TestBattleLoading, NLoadingManager)
public:
    void StartDownloadAndLoad() override { ++m_Started; }
    int m_Started = 0;
};

}  // namespace

// These stand at file scope, after both classes are complete; the unnamed namespace is closed for
// them and opened again below.
ENG_OPERATIONS(TestLobbyLoading)
ENG_OPERATIONS(TestBattleLoading)

namespace {

using Caching = GameLoad::CachingType;

// Base fixture with three heroes, a clean hero inventory at the end of each test, and helpers to
// place heroes, make a scene and look into the loader's lists.
class LoadingScenesTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Heroes 101 to 103 with their battle models in the string table under ids 1 to 3.
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        // Rows are collected first and handed over in one call below, while the model paths go
        // straight into the string map.
        std::vector<NCardData> heroes;
        for (int index : {101, 102, 103}) {
            NCardData row;
            row.m_CardIndex = index;
            // The row holds a string id, not a path: hero 101 gets id 1, which resolves to
            // "bundle/shape/hero/h101.prefab". Ids and paths have to be added together, or the
            // hero has a row but no model.
            row.m_ModelPath = index - 100;
            heroes.push_back(row);
            m_Data->m_StringDataMap.Insert(
                row.m_ModelPath,
                std::make_shared<std::string>("bundle/shape/hero/h" + std::to_string(index) + ".prefab"));
        }
        // The strings were inserted one by one instead of through SetTableRows, so the table's
        // loaded flag is set by hand.
        m_Data->m_StringDataLoad = true;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, heroes,
                                  &NCardData::m_CardIndex);
    }
    // Resets the static state these tests touch, before the base class tears down. Otherwise a
    // hero placed here would turn up in the next test's deck, and the clean-up flag or the load
    // step would carry over.
    void TearDown() override {
        NCardTroopInven::Clear();
        NLobbyLoading::SetIsCleanUpUnUsedResource(false);
        AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::None);
        ClientTest::TearDown();
    }

    // A hero of the base troop 1 in that slot.
    static NetCardInfo& AddDeckHero(std::uint64_t seq, std::uint32_t cardIndex, std::uint8_t slot) {
        // The sequence number identifies the placed hero and is used to find it again below, so
        // each hero of a test needs its own. The card index may repeat or have no row; this helper
        // does not check it.
        NetCardInfo card(cardIndex);
        card.card_seq = seq;
        card.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot);
        NCardTroopInven::TroopDic().PlacementCard(card);
        // Returns the inventory's own card and not the local one, so a caller can still change it
        // after placement, as the tests do with costume_index and card_transcendence.
        return NCardTroopInven::TroopDic().FindCardInst(seq)->m_NetCardInfo;
    }
    // The tutorial index is the user's progress, which the loading scenes read; the tests that
    // expect the "Tutorial" tag through this helper use 45 for the lobby and 10 for the battle.
    NUserInstance* MakeUser(int lastTutorial) {
        auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        user->SetLastTutorialIndex(lastTutorial);
        return user;
    }
    template <class T>
    T* MakeLoading() {
        // Only creates the scene. The tests run a frame afterwards, before they read any of its
        // results.
        T* scene = MakeScreen<T>();
        return scene;
    }

    // Finds an entry by its exact key, or gives null when nothing was registered under it. The
    // pointer leads into the loader's list, so the tests read it before they load the next scene.
    static const GameLoad::PreloadObject* Preload(const std::string& key) {
        const auto& list = AssetLoader::sm_Instance->PreloadObject();
        auto found = std::find_if(list.begin(), list.end(),
                                  [&key](const auto& entry) { return entry.load_key == key; });
        return found == list.end() ? nullptr : &*found;
    }
    // Looks for a whole element and not a part of one: "h102" does not match a list that holds
    // just "h102_l".
    static bool Holds(const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    }

    // Null until SetUp has run; the component belongs to the scene object "Data", not to the
    // fixture.
    NDataManager* m_Data = nullptr;
};

TEST_F(LoadingScenesTest, OnlyTheLobbyLoadingAfterTheTitleCleansUp) {
    // The flag is static and set before the scene exists. The first scene takes it over, and the
    // second scene below must find it cleared.
    NLobbyLoading::SetIsCleanUpUnUsedResource(true);
    auto* first = MakeLoading<TestLobbyLoading>();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(first->CleanUpUnUsedResource());
    EXPECT_EQ(NLobbyLoading::sm_Instance.Get(), first);
    EXPECT_EQ(NSession::sm_Session()->CurrentStage(), NSceneStage::SceneStage_LobbyLoading);
    // The old scene goes first, with a frame run after it, so that the empty sm_Instance can be
    // checked and the second scene starts without a predecessor.
    eng::World::Destroy(&first->Owner());
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NLobbyLoading::sm_Instance);
    // Entered again from a battle: nothing set it since.
    auto* second = MakeLoading<TestLobbyLoading>();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(second->CleanUpUnUsedResource());
}

TEST_F(LoadingScenesTest, LobbyRegistersItsSceneDeckScreensAndArrivalPopups) {
    NUserInstance* user = MakeUser(45);
    // Sequence and slot run in opposite directions on purpose: hero 101 has sequence 1 but slot 2,
    // hero 102 has sequence 2 but slot 1. The expected tags "h102", "h101" thereby prove that the
    // deck is read by slot.
    AddDeckHero(1, 101, 2);
    AddDeckHero(2, 102, 1);
    // A costume without its row: no tag, no preload.
    AddDeckHero(3, 103, 3).costume_index = 7;
    // A hero without a row is skipped with its log line.
    AddDeckHero(4, 999, 4);
    // Capturing starts before the scene is made, because the error for hero 999 is logged while
    // the scene registers its assets.
    eng::testing::LogCapture log;
    auto* scene = MakeLoading<TestLobbyLoading>();
    eng::testing::RunFrames(1);

    EXPECT_EQ(scene->m_DownLoadBundleTag, std::vector<std::string>{"sceneLobbyLv1"});
    // Scene and tutorial come first, then the deck by slot. Slots 3 and 4 add nothing: one hero
    // wears costume 7, which has no row, and the other has no hero row at all.
    EXPECT_EQ(scene->m_LoadBundleTag,
              (std::vector<std::string>{"sceneLobbyLv1", "Tutorial", "h102", "h101"}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NLobbyLoading::OnPre_Load index: 999find failed."));
    const GameLoad::PreloadObject* hero = Preload("bundle/shape/hero/h101.prefab");
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->use_preLoadTexture);
    EXPECT_EQ(hero->destroyType, Caching::UseKeep);
    // Hero 103 does have a row and a model path. The unresolved costume is what keeps the model
    // out, so the lobby does not fall back to the plain model here, unlike the road trial battle
    // tested further down.
    EXPECT_FALSE(Preload("bundle/shape/hero/h103.prefab"));
    // The lobby's own screens outlive a load step, so they are registered as Immortality, while
    // deck models are UseKeep; the texture flag differs as well.
    for (const char* screen : NLobbyLoading::kLobbyScreens) {
        const GameLoad::PreloadObject* entry = Preload(screen);
        ASSERT_TRUE(entry) << screen;
        EXPECT_FALSE(entry->use_preLoadTexture);
        EXPECT_EQ(entry->destroyType, Caching::Immortality);
    }
    // No invasion has been recorded for the user yet, so neither of these may be registered. The
    // second half of the test changes just that.
    EXPECT_FALSE(Preload(NLobbyLoading::kInvadeNotifyPath));
    EXPECT_FALSE(Preload(NLobbyLoading::kLobbyInvadeEffectPath));
    EXPECT_EQ(scene->m_Started, 1);

    // Someone invaded the player's base: its notice and the lobby's effect come too.
    eng::World::Destroy(&scene->Owner());
    eng::testing::RunFrames(1);
    // An engaged but empty history is enough to bring in both assets; its content plays no part in
    // this test.
    user->m_Invade_history.emplace();
    MakeLoading<TestLobbyLoading>();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(Preload(NLobbyLoading::kInvadeNotifyPath));
    EXPECT_EQ(Preload(NLobbyLoading::kLobbyInvadeEffectPath)->destroyType, Caching::Mortality_LoadStep);
}

// The attendance board's milestone hero is drawn on the way in, its lobby model collected and preloaded
// with the board itself while today's check is still to be taken; once taken, the board is not preloaded.
TEST_F(LoadingScenesTest, LobbyDrawsTheAttendanceMilestonesAndPreloadsTheBoardAndItsHeroes) {
    // No deck is placed here, so a hero model found below can only come from the attendance board.
    NUserInstance* user = MakeUser(45);
    eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
    // The chance table holds hero 102 alone, which makes the draw predictable: whatever the random
    // number, the milestone hero is 102.
    auto table = testsupport::OneGroupChanceTable(*m_Data, 71, NRewardReposit::CardInven, {102});
    auto heroReward = std::make_shared<NRewardData>();
    auto chance = std::make_shared<NRewardData::NRewardChance>();
    chance->m_ChanceTable = table;
    heroReward->AddReward(chance);
    NAttendanceData board;
    board.m_DataIndex = 1;
    // The reward sits on step 7 while the user below stands at 3, so the hero shown is one still
    // ahead and not today's reward.
    board.m_Step[7] = {7, heroReward};
    testsupport::SetTableRows(m_Data->m_AttendanceDataLoad, m_Data->m_AttendanceDataMap, {board},
                              &NAttendanceData::m_DataIndex);
    // One row for each state of today's check. The hero is expected in both, the board only while
    // the check is open.
    struct Case {
        bool todayRewarded;
        bool boardPreloaded;
    };
    // The open case runs first. The second case therefore also fails if the board's entry from the
    // first load were still in the loader's list.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.todayRewarded);
        NetAttendenceInfo info;
        info.AttendenceIndex = 1;
        info.Attendence = 3;
        info.Day = 3;
        info.TodayRewarded = c.todayRewarded;
        info.reg_dt = eng::DateTime(2026, 1, 1);
        user->BuildAttendenceInstance({info});
        auto* scene = MakeLoading<TestLobbyLoading>();
        eng::testing::RunFrames(1);
        // The "_l" form is the lobby model. It is expected under both its tag and its full path,
        // since bundle tag and preload entry are registered separately.
        EXPECT_TRUE(Holds(scene->m_LoadBundleTag, "h102_l"));
        const GameLoad::PreloadObject* hero = Preload("bundle/shape/hero/h102_l.prefab");
        ASSERT_TRUE(hero);
        EXPECT_TRUE(hero->use_preLoadTexture);
        EXPECT_EQ(hero->destroyType, Caching::Mortality_LoadStep);
        const GameLoad::PreloadObject* dialog = Preload(NLobbyLoading::kAttendancePath);
        // Stops the case when presence and expectation differ; the block below then reads the
        // entry only where there is one.
        ASSERT_EQ(dialog != nullptr, c.boardPreloaded);
        if (dialog) {
            EXPECT_FALSE(dialog->use_preLoadTexture);
            EXPECT_EQ(dialog->destroyType, Caching::Mortality_LoadStep);
        }
        eng::World::Destroy(&scene->Owner());
        eng::testing::RunFrames(1);
    }
}

TEST_F(LoadingScenesTest, BattleRegistersSceneDeckRewardsAndTutorial) {
    MakeUser(10);
    // Keeps the reference to the placed card: the transcendence of 2 set next is what brings in
    // the transcend effect checked at the end.
    NetCardInfo& transcended = AddDeckHero(1, 101, 1);
    transcended.card_transcendence = 2;
    auto stageRow = std::make_shared<NStageData>();
    stageRow->m_StageScenePath0 = 9;
    // A mode that plays with the base troop and registers nothing of its own.
    stageRow->m_GameMode = NGameMode::Story;
    // The scene row names its path by string id 9. The expected tag "sceneStage01" is the bare
    // file name, without folders and without ".unity".
    m_Data->m_StringDataMap.Insert(
        9, std::make_shared<std::string>("Resources/Scenes/Stage/sceneStage01.unity"));
    eng::SceneObject* stageObject = eng::SceneObject::Create("Stage");
    NTryGameData& attempt = stageObject->AddComponent<NStageInstance>()->TryGameData();
    attempt.SetTryStageData(stageRow);
    // Index 999 has no hero row, and neither has the 0 in the drop list below. Both lists must get
    // past such entries and still yield their valid hero, 102 and 103.
    attempt.m_RewardCardIndexList = std::vector<std::uint32_t>{102, 999};
    attempt.m_DropInfo.emplace().m_DropCardList = {0, 103};
    auto* scene = MakeLoading<TestBattleLoading>();
    eng::testing::RunFrames(1);

    EXPECT_EQ(NLoadingManager::sm_Instance.Get(), scene);
    EXPECT_EQ(NSession::sm_Session()->CurrentStage(), NSceneStage::SceneStage_GameLoading);
    // Loading uses up the reward list: it is engaged before the frame and empty after it, so it
    // cannot be applied again by a later load of the same attempt.
    EXPECT_FALSE(attempt.m_RewardCardIndexList);
    EXPECT_EQ(scene->m_DownLoadBundleTag, std::vector<std::string>{"sceneStage01"});
    // Reward and dropped heroes by their lobby models, the deck by its battle models, then the scene.
    EXPECT_EQ(scene->m_LoadBundleTag,
              (std::vector<std::string>{"h102_l", "h103_l", "h101", "sceneStage01", "Tutorial"}));
    // Dropped hero 103 is tagged and preloaded, while reward hero 102 is only tagged, as the next
    // line shows. The deck hero has a longer lifetime than both.
    EXPECT_EQ(Preload("bundle/shape/hero/h103_l.prefab")->destroyType, Caching::Mortality_LoadStep);
    EXPECT_FALSE(Preload("bundle/shape/hero/h102_l.prefab"));
    EXPECT_EQ(Preload("bundle/shape/hero/h101.prefab")->destroyType, Caching::UseKeep);
    ASSERT_TRUE(Preload(NLoadingManager::kTranscendEffectPath));
    // Pooling is kept for models that are spawned in the battle; the lobby models of rewards and
    // drops stay out of this list.
    EXPECT_EQ(AssetLoader::sm_Instance->PoolingList(),
              std::vector<std::string>{"bundle/shape/hero/h101.prefab"});
    EXPECT_EQ(scene->m_Started, 1);
}

TEST_F(LoadingScenesTest, BattleWithoutAStageGoesBackToTheLobby) {
    // Registers an empty scene under the lobby's path, so that the way back has a target to load.
    eng::SceneManager::Register("bundle/scene/inlobby/sceneLobbyLv1", [](eng::Scene&) {});
    eng::testing::LogCapture log;
    auto* scene = MakeLoading<TestBattleLoading>();
    eng::testing::RunFrames(1);
    // Nothing may be handed to the loader after the failure, otherwise loading would go on while
    // the game is returning to the lobby.
    EXPECT_EQ(scene->m_Started, 0);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "NLoadingManager::RegistLoad - no stage attempt or stage row"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "AssetLoader::OnPre_Load - no stage row for the battle, back to the lobby"));
    // The scene change takes its own time, so it is polled up to the limit instead of being
    // expected after the single frame above.
    EXPECT_TRUE(eng::testing::RunUntil(
        [] { return eng::SceneManager::ActiveScene().Name() == "sceneLobbyLv1"; }, 60));
}

}  // namespace

namespace {

// Battle model path, for example 102 gives "bundle/shape/hero/h102.prefab" with the bundle tag
// "h102".
std::string HeroPath(int index) {
    return "bundle/shape/hero/h" + std::to_string(index) + ".prefab";
}
// Lobby variant of the same path. No string row is added for it; the loading code has to arrive at
// the "_l" path from the battle path.
std::string LobbyPath(int index) {
    return "bundle/shape/hero/h" + std::to_string(index) + "_l.prefab";
}

// Heroes 101 to 106 (model string ids equal to their index), one scene path, and every table the battle
// loading reads, empty unless a test hands rows in.
class BattleLoadingTest : public LoadingScenesTest {
protected:
    // The base part must come first, because it creates the m_Data that every line below writes
    // to.
    void SetUp() override {
        LoadingScenesTest::SetUp();
        AddText(9, "Resources/Scenes/Stage/sceneStage01.unity");
        for (int index = 101; index <= 106; ++index) {
            NCardData row;
            row.m_CardIndex = index;
            // Unlike the base fixture, id and index are equal here, which leaves id 9 free for the
            // scene path.
            row.m_ModelPath = index;
            m_Heroes.push_back(row);
            AddText(index, HeroPath(index));
        }
        // Hands in all six heroes, in place of the three from the base fixture.
        SetHeroes();
        using testsupport::SetTableRows;
        SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, {}, &NSkillData::m_SkillIndex);
        SetTableRows(m_Data->m_BuffDataLoad, m_Data->m_BuffDataMap, {}, &NBuffData::m_BuffIndex);
        SetTableRows(m_Data->m_BuffTypeDataLoad, m_Data->m_BuffTypeDataMap, {},
                     &NBuffTypeData::m_BuffTypeIndex);
        SetTableRows(m_Data->m_ProjectileDataLoad, m_Data->m_ProjectileDataMap, {},
                     &NProjectileData::m_ProjectileIndex);
        SetTableRows(m_Data->m_ExplosionDataLoad, m_Data->m_ExplosionDataMap, {},
                     &NExplosionData::m_ExplosionIndex);
        SetTableRows(m_Data->m_TroopDataLoad, m_Data->m_TroopDataMap, {}, &NTroopData::m_TroopIndex);
        SetTableRows(m_Data->m_TrapDataLoad, m_Data->m_TrapDataMap, {}, &NTrapData::m_TrapIndex);
        SetTableRows(m_Data->m_CutSceneDataLoad, m_Data->m_CutSceneDataMap, {}, &NCutSceneData::m_Index);
        SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, {}, &NItemData::m_ItemIndex);
        SetTableRows(m_Data->m_TutoDataLoad, m_Data->m_TutoDataMap, {}, &NTutoData::m_TutoIndex);
        SetTableRows(m_Data->m_CostumeDataLoad, m_Data->m_CostumeDataMap, {}, &NCostumeData::m_CostumeIndex);
        SetTableRows(m_Data->m_SuccessorDataLoad, m_Data->m_SuccessorDataMap, {},
                     &NSuccessorData::m_SuccessorIndex);
        SetTableRows(m_Data->m_xmlInvadeDefenceToolDataLoad, m_Data->m_InvadeDefenceToolDataMap, {},
                     &NInvadeDefenceToolData::m_Index);
        // Points into the stage component, so it is good for as long as the "Stage" object lives.
        // The attempt has no stage row until SetStage is called.
        m_Attempt = &eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>()->TryGameData();
    }
    void TearDown() override {
        // The setting is static and one case of the game mode test turns it on, so it is put back
        // for the tests that follow.
        NConfigManager::SetSimpleReward(false);
        LoadingScenesTest::TearDown();
    }

    void AddText(int id, const std::string& text) {
        m_Data->m_StringDataMap.Insert(id, std::make_shared<std::string>(text));
    }
    // Direct offset into m_Heroes: 101 is element 0, 106 is element 5. The index is not checked.
    // Changes reach the data manager only through a following SetHeroes.
    NCardData& Hero(int index) { return m_Heroes[static_cast<std::size_t>(index - 101)]; }
    void SetHeroes() {
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, m_Heroes,
                                  &NCardData::m_CardIndex);
    }
    // Moves the row into a new shared object, so later changes to the caller's variable do not
    // reach the table. Key is deduced from both the table and the argument, and the two types must
    // match exactly.
    template <class Row, class Key>
    static void Insert(NTableMap<Key, Row>& table, Key key, Row row) {
        table.Insert(key, std::make_shared<Row>(std::move(row)));
    }
    // Fills the slots from the front, with room for five heroes and no check beyond that. A boss
    // is marked only for slot 0; the default of -1 leaves the troop without one.
    void AddTroop(int troopIndex, std::vector<int> heroes, int bossSlot = -1) {
        NTroopData troop;
        troop.m_TroopIndex = troopIndex;
        int* cards[] = {&troop.m_CardListId0, &troop.m_CardListId1, &troop.m_CardListId2,
                        &troop.m_CardListId3, &troop.m_CardListId4};
        for (std::size_t slot = 0; slot < heroes.size(); ++slot) {
            *cards[slot] = heroes[slot];
        }
        if (bossSlot == 0) {
            troop.m_ClassListId0 = NConstantsCS::Troops::Mob_Class_Boss;
        }
        Insert(m_Data->m_TroopDataMap, troopIndex, troop);
    }
    // A stage of that mode with the given waves.
    void SetStage(NGameMode mode, std::vector<NSpawnTroopData> waves = {}) {
        // Each call builds a new row, so nothing set on an earlier stage, such as an override
        // deck, carries over. Up to three waves fit; the wave slots not given stay disengaged,
        // which differs from a wave that is given but empty.
        auto row = std::make_shared<NStageData>();
        row->m_StageIndex = 7;
        row->m_StageScenePath0 = 9;
        row->m_GameMode = mode;
        row->m_Chapter = 3;
        std::optional<NSpawnTroopData>* slots[] = {&row->m_SpawnWaveTroop0, &row->m_SpawnWaveTroop1,
                                                   &row->m_SpawnWaveTroop2};
        for (std::size_t i = 0; i < waves.size(); ++i) {
            *slots[i] = waves[i];
        }
        // Kept as a non-const row so that a test can still change the stage after it was handed to
        // the attempt, as the raid test does with m_OverrideDeck2.
        m_Stage = row;
        m_Attempt->SetTryStageData(row);
    }
    // Places a hero in whichever troop dictionary is passed in, the player's or an opponent's,
    // always in troop number 1. The reference is to the stored card, so costume and equipment can
    // be set afterwards.
    static NCardInfo& PlaceHero(NTroopDic& dic, std::uint64_t seq, std::uint32_t cardIndex, TroopType type,
                                std::uint8_t slot) {
        NetCardInfo card(cardIndex);
        card.card_seq = seq;
        card.SetDeckSlotPos(type, NTroopsNo::TroopsNo_1, slot);
        dic.PlacementCard(card);
        return dic.FindCardInst(seq)->m_NetCardInfo;
    }
    // Can be called repeatedly within a test: the previous scene is destroyed and a frame is run
    // before the new one registers, so each result stems from the current state. Pointers to an
    // earlier scene must not be used after it.
    TestBattleLoading* Load() {
        if (m_Loading) {
            eng::World::Destroy(&m_Loading->Owner());
            eng::testing::RunFrames(1);
        }
        m_Loading = MakeScreen<TestBattleLoading>();
        eng::testing::RunFrames(1);
        return m_Loading;
    }

    // The pooling list holds plain paths, separate from the preload entries. A model can be in one
    // without the other, and several tests rely on that difference.
    static bool Pooled(const std::string& path) {
        const auto& list = AssetLoader::sm_Instance->PoolingList();
        return std::find(list.begin(), list.end(), path) != list.end();
    }
    // Master copy of the hero rows. Edit it and call SetHeroes again to publish the change.
    std::vector<NCardData> m_Heroes;
    NTryGameData* m_Attempt = nullptr;
    std::shared_ptr<NStageData> m_Stage;
    // Null until the first Load, which is how Load knows that there is nothing to destroy yet.
    TestBattleLoading* m_Loading = nullptr;
};

TEST_F(BattleLoadingTest, EachGameModeRegistersItsScreensAndWaves) {
    // Expected preload entry: its path, whether its textures are preloaded, and how long it is
    // kept.
    struct Screen {
        const char* path;
        bool texture;
        Caching lifetime;
    };
    const char* direct = NLoadingManager::kRewardDirectPath;
    const char* clear = NLoadingManager::kBattleClearPath;
    const char* levelUp = NLoadingManager::kLevelUpEffectPath;
    // The expectations for one mode. With rewardEffects the gold and item effects come along; with
    // waves the stage's own troop is drawn and pooled. The modes without waves here are Invade,
    // GuildWar, PvPFriend and RoadTrial.
    struct Case {
        NGameMode mode;
        bool simpleReward;
        std::vector<Screen> screens;
        bool rewardEffects;
        bool waves;
    };
    // The same screen can have a different lifetime by mode: the battle clear panel is UseKeep for
    // Infinity but Immortality for PvPFriend. An empty list says only that no screen is checked,
    // since the loop below looks for listed screens and does not reject others.
    const std::vector<Case> cases = {
        {NGameMode::Adventure,
         false,
         {{"bundle/gui/adventure/NStartAdventureGameDlgPreFab.prefab", false, Caching::Immortality},
          {"bundle/gui/ingame/NPanelRewardGuiPreFab.prefab", false, Caching::UseKeep},
          {"bundle/gui/ingame/NPanelGameClearGuiPreFab.prefab", false, Caching::UseKeep},
          {direct, false, Caching::UseKeep},
          {levelUp, true, Caching::UseKeep}},
         true,
         true},
        {NGameMode::CrystalDungeon, false, {}, false, true},
        {NGameMode::GameView, false, {}, false, true},
        {NGameMode::Invade,
         false,
         {{"bundle/gui/invade/NPanelInvadeRewardGui.prefab", false, Caching::UseKeep}},
         false,
         false},
        {NGameMode::Infinity,
         true,
         {{clear, false, Caching::UseKeep},
          {NLoadingManager::kSimpleRewardDirectPath, false, Caching::UseKeep}},
         true,
         true},
        {NGameMode::GuildWar,
         false,
         {{"bundle/gui/guild/NPanelGuildRewardGui.prefab", false, Caching::UseKeep}},
         false,
         false},
        {NGameMode::DeathTemple,
         false,
         {{"bundle/gui/survival/NPanelSurvivalIntervalGuiPreFab.prefab", false, Caching::UseKeep}},
         false,
         true},
        {NGameMode::PvPFriend,
         false,
         {{clear, false, Caching::Immortality},
          {"bundle/gui/challenge/NPanelChallengeIntroGuiPreFab.prefab", false, Caching::Immortality},
          {"bundle/gui/challenge/NPanelChallengeClearGuiPreFab.prefab", false, Caching::UseKeep},
          {"bundle/gui/challenge/NPanelChallengeRewardGuiPreFab.prefab", false, Caching::UseKeep}},
         false,
         false},
        {NGameMode::DailyDungeon, false, {{clear, false, Caching::UseKeep}}, true, true},
        {NGameMode::Event,
         false,
         {{clear, false, Caching::UseKeep},
          {direct, false, Caching::UseKeep},
          {levelUp, true, Caching::UseKeep}},
         true,
         true},
        {NGameMode::Raid,
         false,
         {{"bundle/gui/raid/NPanelRaidRewardGuiPreFab.prefab", false, Caching::UseKeep}},
         false,
         true},
        {NGameMode::RoadTrial,
         false,
         {{"bundle/gui/roadTrial/NPanelRoadTrialRewardGui.prefab", false, Caching::UseKeep}},
         false,
         false},
        {NGameMode::Arena, false, {}, false, true},
    };
    // No player deck is placed in this test, so hero 102 in the pool can only have come from this
    // troop.
    AddTroop(500, {102});
    NSpawnTroopData wave;
    wave.m_Troop0 = 500;
    // Gold and one item are dropped but no card. That gives the reward effects a reason to load
    // and explains why the card effect is expected in no mode.
    m_Attempt->m_DropInfo.emplace();
    m_Attempt->m_DropInfo->m_DropGold = true;
    m_Attempt->m_DropInfo->m_DropItemList = {5};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.mode)));
        // Set in every round because the setting is static; otherwise Infinity's true would stay
        // on for the modes after it.
        NConfigManager::SetSimpleReward(c.simpleReward);
        SetStage(c.mode, {wave});
        TestBattleLoading* scene = Load();
        for (const Screen& screen : c.screens) {
            const GameLoad::PreloadObject* entry = Preload(screen.path);
            ASSERT_TRUE(entry) << screen.path;
            EXPECT_EQ(entry->use_preLoadTexture, screen.texture) << screen.path;
            EXPECT_EQ(entry->destroyType, screen.lifetime) << screen.path;
        }
        // The other reward direct never comes with it.
        EXPECT_EQ(Preload(c.simpleReward ? direct : NLoadingManager::kSimpleRewardDirectPath), nullptr);
        EXPECT_EQ(Preload(NLoadingManager::kRewardGoldPath) != nullptr, c.rewardEffects);
        EXPECT_EQ(Preload(NLoadingManager::kRewardItemPath) != nullptr, c.rewardEffects);
        EXPECT_FALSE(Preload(NLoadingManager::kRewardCardPath));
        EXPECT_EQ(Pooled(HeroPath(102)), c.waves);
        // Session state outlives the scene. GameView draws 500 just before Invade, so the 0
        // expected for Invade also shows that the old draw does not linger.
        EXPECT_EQ(NSession::sm_Session()->GetRandTroop(0), c.waves ? 500 : 0);
        // The chapter tag is built from the stage's m_Chapter, which SetStage fixes at 3; the
        // other modes have the same chapter but get no tag.
        EXPECT_EQ(Holds(scene->m_LoadBundleTag, "Adv_Chapter_3"), c.mode == NGameMode::Adventure);
        EXPECT_EQ(scene->m_Started, 1);
    }
}

TEST_F(BattleLoadingTest, SkillsBringTheirEffectsAndTheHeroesTheirBuffsShow) {
    // The arguments are row ids in other tables, in this order: buff on the target, buff on
    // oneself, projectile, explosion, flash. A 0 stands for none.
    auto skill = [](int index, int tarBuff, int selfBuff, int projectile, int explosion, int flash) {
        NSkillData row;
        row.m_SkillIndex = index;
        row.m_TarBuffDataId = tarBuff;
        row.m_SelfBuffDataId = selfBuff;
        row.m_ProjectileDataId = projectile;
        row.m_ExplosionDataId = explosion;
        row.m_ExpFlashDataId = flash;
        return row;
    };
    // Writes a buff type and a buff under the same index. The acting path is the begin path plus
    // one, so buff 11 gets 1001 to begin, 1002 while acting and 1003 to end.
    auto buff = [this](int index, int kind, float value, int beginPath, int endPath) {
        NBuffTypeData type;
        type.m_BuffTypeIndex = index;
        type.m_BuffType = static_cast<NBuffType>(kind);
        type.m_BeginBuffPath = beginPath;
        type.m_ActBuffPath = beginPath + 1;
        type.m_EndBuffPath = endPath;
        Insert(m_Data->m_BuffTypeDataMap, index, type);
        NBuffData row;
        row.m_BuffIndex = index;
        row.m_BuffTypeDataId = index;
        row.m_BuffValue = value;
        Insert(m_Data->m_BuffDataMap, index, row);
    };
    // Text 1002 is added although its effect must not load. Its absence at the end is therefore a
    // choice of the loading code and not the result of an unresolved path.
    for (int id : {1001, 1002, 1003, 1011, 1012, 1013, 1021, 1023, 1031, 1033}) {
        AddText(id, "bundle/shape/effect/buff/b" + std::to_string(id) + ".prefab");
    }
    // Hero 101: a polymorph into hero 103 (value rounded) on its target, and a neighbouring kind that
    // names hero 104 on itself; a projectile and both explosions.
    buff(11, 212, 102.6f, 1001, 1003);
    buff(12, 219, 104.0f, 1011, 1013);
    // Skill 1 uses buff 11 on the target and buff 12 on itself. Buff 11 leads to hero 103, because
    // 102.6 rounds to 103 where cutting off would give 102. Buff 12 contributes its effects but
    // not hero 104.
    Insert(m_Data->m_SkillDataMap, 1, skill(1, 11, 12, 31, 41, 42));
    Insert(m_Data->m_ProjectileDataMap, 31, NProjectileData{31, "bundle/shape/effect/proj31.prefab"});
    Insert(m_Data->m_ExplosionDataMap, 41, NExplosionData{41, "bundle/shape/effect/exp41.prefab"});
    Insert(m_Data->m_ExplosionDataMap, 42, NExplosionData{42, "bundle/shape/effect/exp42.prefab"});
    // Hero 103's ultimate summons hero 101 back: the loop ends at the hero already visited.
    buff(13, 428, 101.0f, 1021, 1023);
    // Closes the circle: hero 101, skill 1, buff 11, hero 103, skill 2, buff 13, hero 101. Without
    // a record of visited heroes the walk would not end.
    Insert(m_Data->m_SkillDataMap, 2, skill(2, 0, 13, 0, 0, 0));
    // A kind that shows a hero but names none (below 1).
    buff(14, 507, 0.4f, 1031, 1033);
    Insert(m_Data->m_SkillDataMap, 3, skill(3, 14, 0, 0, 0, 0));
    // The skills are spread over base, active and ultimate fields, so a walk that leaves out one
    // of these kinds loses effects checked below.
    Hero(101).m_BaseSkillDataId0 = 1;
    Hero(101).m_ActiveSkillDataId4 = 3;
    Hero(103).m_UltimateSkillDataId = 2;
    // The rows were handed over in SetUp before these skills were set, so they have to be
    // published again.
    SetHeroes();
    // The equipped item's skill comes with the hero.
    NItemData item;
    item.m_ItemIndex = 7;
    item.m_SkillDataId = 4;
    Insert(m_Data->m_ItemDataMap, 7, item);
    // Skill 4 is in none of the hero's own skill fields. Projectile 32 can only be reached through
    // the equipped item.
    Insert(m_Data->m_SkillDataMap, 4, skill(4, 0, 0, 32, 0, 0));
    Insert(m_Data->m_ProjectileDataMap, 32, NProjectileData{32, "bundle/shape/effect/proj32.prefab"});

    // The item is attached after placement, through the reference to the stored card. Hero 101 is
    // the only deck hero and the start of the whole walk.
    NCardInfo& hero = PlaceHero(NCardTroopInven::TroopDic(), 1, 101, TroopType::Troop_Base, 1);
    auto equipped = std::make_shared<NItemInfo>();
    equipped->item_index = 7;
    hero.equip_items = NItemInfoList{equipped};
    SetStage(NGameMode::Story);
    Load();

    for (const char* path : {"bundle/shape/effect/buff/b1001.prefab", "bundle/shape/effect/buff/b1003.prefab",
                             "bundle/shape/effect/buff/b1011.prefab", "bundle/shape/effect/buff/b1013.prefab",
                             "bundle/shape/effect/buff/b1021.prefab", "bundle/shape/effect/buff/b1031.prefab",
                             "bundle/shape/effect/proj31.prefab", "bundle/shape/effect/exp41.prefab",
                             "bundle/shape/effect/exp42.prefab", "bundle/shape/effect/proj32.prefab"}) {
        const GameLoad::PreloadObject* entry = Preload(path);
        ASSERT_TRUE(entry) << path;
        EXPECT_TRUE(entry->use_preLoadTexture);
        EXPECT_EQ(entry->destroyType, Caching::UseKeep);
    }
    // The acting effect is not preloaded.
    EXPECT_FALSE(Preload("bundle/shape/effect/buff/b1002.prefab"));
    // Hero 103 is in no deck or wave, so its model is here solely because of the polymorph.
    ASSERT_TRUE(Preload(HeroPath(103)));
    EXPECT_FALSE(Preload(HeroPath(104)));
    // Heroes a buff shows are preloaded, not pooled.
    EXPECT_FALSE(Pooled(HeroPath(103)));
    EXPECT_TRUE(Pooled(HeroPath(101)));
}

TEST_F(BattleLoadingTest, WavesDrawTheirTroopsPlaceTrapsAndBringCutScenes) {
    // Troop 500 serves the first wave and 501 the last, with different heroes, so that pooled and
    // preloaded models can be told apart.
    AddTroop(500, {102});
    // Hero 999 has no row and has to be passed over; hero 103 in slot 0 is the boss.
    AddTroop(501, {103, 999}, 0);
    Insert(m_Data->m_TrapDataMap, 62, NTrapData{62, {}, {}, {}, nullptr, 0, "bundle/cine/trap62.prefab"});
    Insert(m_Data->m_TrapDataMap, 63, NTrapData{63, {}, {}, {}, nullptr, 0, "bundle/cine/trap63.prefab"});
    AddText(1010, "bundle/gui/cut/cut01.prefab");
    AddText(1011, "bundle/sound/voice01.ogg");
    AddText(1012, "bundle/anim/mecanim01.anim");
    NCutSceneData cut;
    cut.m_Index = 80;
    NCutSceneData::NCutStep step;
    step.m_CutGuiPath = 1010;
    // The voice hangs on a text line of the cut and the animation on a sync object, both by string
    // id. The sync prefab is given as a path that already has the "assets/" prefix, and must keep
    // the single prefix.
    step.m_CutTextList.push_back({"", "", 0, 0, 1011, 0});
    step.m_CutSyncList.push_back({"obj", "assets/bundle/sync/sync01.prefab", 0, 1, 1012, 0});
    cut.m_CutStepList.push_back(step);
    Insert(m_Data->m_CutSceneDataMap, 80, cut);

    NSpawnTroopData first;
    first.m_Troop0 = 500;
    // The stage offers traps 62 and 63, the attempt below lists 61 and 62. Only 62 is in both, so
    // only that one may load.
    first.m_Trap0 = 62;
    first.m_Trap1 = 63;
    first.m_WaveCutSceneDataId = 80;
    NSpawnTroopData empty;
    NSpawnTroopData last;
    // The troop sits in the third field with the first two unset. Drawing 501 every time shows
    // that unset fields do not take part in the draw.
    last.m_Troop2 = 501;
    SetStage(NGameMode::Story, {first, empty, last});
    m_Attempt->m_WaveTrapList = std::vector<int>{61, 62};
    m_Attempt->m_ShowStory = true;
    Load();
    // Plants a value for the empty middle wave between two loads. The second load must replace 77
    // with 0, otherwise the battle would spawn a troop from an earlier attempt.
    NSession::sm_Session()->SetRandTroop(1, 77);
    Load();

    // A single troop is always drawn; an empty list draws 0 (the stale draw is cleared).
    EXPECT_EQ(NSession::sm_Session()->GetRandTroop(0), 500);
    EXPECT_EQ(NSession::sm_Session()->GetRandTroop(1), 0);
    EXPECT_EQ(NSession::sm_Session()->GetRandTroop(2), 501);
    // Only the first wave is pooled; the later one is preloaded.
    EXPECT_TRUE(Pooled(HeroPath(102)));
    EXPECT_FALSE(Pooled(HeroPath(103)));
    ASSERT_TRUE(Preload(HeroPath(103)));
    // Only the traps placed for this attempt.
    ASSERT_TRUE(Preload("bundle/cine/trap62.prefab"));
    EXPECT_FALSE(Preload("bundle/cine/trap62.prefab")->use_preLoadTexture);
    EXPECT_FALSE(Preload("bundle/cine/trap63.prefab"));
    // Panel, voice, sync prefab and animation of the cut scene are needed for this battle alone,
    // hence the short lifetime.
    for (const char* path : {"bundle/gui/cut/cut01.prefab", "bundle/sound/voice01.ogg",
                             "assets/bundle/sync/sync01.prefab", "bundle/anim/mecanim01.anim"}) {
        const GameLoad::PreloadObject* entry = Preload(path);
        ASSERT_TRUE(entry) << path;
        EXPECT_EQ(entry->destroyType, Caching::Mortality_LoadStep);
    }
    // The boss of the last wave brings its panel.
    EXPECT_TRUE(Preload(NLoadingManager::kBossAppearPath));

    // Without stories the voices stay out.
    m_Attempt->m_ShowStory = false;
    Load();
    // The story switch affects the voice only; the cut scene's panel still loads, as the next line
    // shows.
    EXPECT_FALSE(Preload("bundle/sound/voice01.ogg"));
    EXPECT_TRUE(Preload("bundle/gui/cut/cut01.prefab"));
}

TEST_F(BattleLoadingTest, AssetKeysGetOnePrefix) {
    EXPECT_EQ(NLoadingManager::AssetKey("bundle/sync/a.prefab"), "assets/bundle/sync/a.prefab");
    EXPECT_EQ(NLoadingManager::AssetKey("assets/bundle/sync/a.prefab"), "assets/bundle/sync/a.prefab");
    // The existing prefix is recognised whatever its case, and the key is returned with its
    // spelling unchanged.
    EXPECT_EQ(NLoadingManager::AssetKey("Assets/Bundle/a.prefab"), "Assets/Bundle/a.prefab");
}

TEST_F(BattleLoadingTest, DeckOverrideHeroesAndTheMercenaryOfRaidAndAdventure) {
    // Two decks with different heroes, one for the raid and one for the base troop, show which
    // deck a mode picks.
    PlaceHero(NCardTroopInven::TroopDic(), 1, 101, TroopType::Troop_Raid, 1);
    PlaceHero(NCardTroopInven::TroopDic(), 2, 102, TroopType::Troop_Base, 1);
    auto* mercenaries = eng::SceneObject::Create("Mercenary")->AddComponent<NMercenaryInven>();
    auto hired =
        std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(NetCardInfo(std::uint32_t{103})));
    mercenaries->SetHireMercenary(hired, 0);
    // The hire counts only until this time. Moving it into the past or future switches the
    // mercenary on and off without hiring again.
    mercenaries->SetHireExpire(eng::DateTime::Now().AddHours(1));
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    user->SetLastTutorialIndex(100);
    // The master hero is 105, who is in no deck, so the lobby model checked below can only come
    // from here.
    user->MasterCardInst =
        std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(NetCardInfo(std::uint32_t{105})));

    SetStage(NGameMode::Raid);
    NOverrideDeck fixed;
    fixed.m_CardIndex = 104;
    // Set after SetStage, through the shared stage row that the attempt already uses.
    m_Stage->m_OverrideDeck2 = fixed;
    Load();
    // The raid deck, not the base one.
    EXPECT_TRUE(Pooled(HeroPath(101)));
    EXPECT_FALSE(Pooled(HeroPath(102)));
    EXPECT_TRUE(Pooled(HeroPath(104)));
    EXPECT_TRUE(Pooled(HeroPath(103)));
    EXPECT_TRUE(Pooled(NLoadingManager::kSpawnMercenaryPath));
    // The raid shows the player's master hero by its lobby model.
    EXPECT_TRUE(Preload(LobbyPath(105)));

    // The hire has run out: no mercenary.
    mercenaries->SetHireExpire(eng::DateTime::Now().AddHours(-1));
    Load();
    EXPECT_FALSE(Pooled(HeroPath(103)));
    EXPECT_FALSE(Pooled(NLoadingManager::kSpawnMercenaryPath));

    // Other modes take no mercenary even while the hire holds.
    mercenaries->SetHireExpire(eng::DateTime::Now().AddHours(1));
    // Builds a new stage row, so the fixed hero 104 is gone too, and the mode goes back to the
    // base troop with hero 102.
    SetStage(NGameMode::DailyDungeon);
    Load();
    EXPECT_TRUE(Pooled(HeroPath(102)));
    EXPECT_FALSE(Pooled(HeroPath(103)));
    EXPECT_FALSE(Preload(LobbyPath(105)));
}

TEST_F(BattleLoadingTest, OpponentsOfTheRoadTrialInvasionAndLeague) {
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    user->SetLastTutorialIndex(100);
    user->MasterCardInst =
        std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(NetCardInfo(std::uint32_t{105})));

    // Road trial: a costume without its row falls back to the hero's own battle model.
    auto* roadTrial = eng::SceneObject::Create("RoadTrial")->AddComponent<NRoadTrialInven>();
    roadTrial->RoadTrialMatchInfo = std::make_shared<NRoadTrialMatchInfo>();
    // The costume table is empty, so costume 9 cannot be resolved. Here the opponent must still
    // appear, and his plain model is used.
    PlaceHero(roadTrial->RoadTrialMatchInfo->m_TroopDic, 1, 102, TroopType::Troop_Pvp, 1).costume_index = 9;
    SetStage(NGameMode::RoadTrial);
    TestBattleLoading* scene = Load();
    EXPECT_TRUE(Pooled(HeroPath(102)));
    EXPECT_TRUE(Holds(scene->m_LoadBundleTag, "h102"));
    EXPECT_TRUE(Preload(LobbyPath(105)));

    // Invasion: the base's heroes and its weapons, the evolution clamped; a weapon without a tool row is
    // skipped.
    Insert(m_Data->m_InvadeDefenceToolDataMap, 75, NInvadeDefenceToolData{75, 1, 103, nullptr});
    auto* invasion = eng::SceneObject::Create("Invade")->AddComponent<NInvadeInven>();
    invasion->InvadeTargetInfo = std::make_shared<NInvadeInfoInstance>();
    PlaceHero(invasion->InvadeTargetInfo->m_TroopDic, 1, 101, TroopType::Troop_Invade, 1);
    // Weapon 80 finds no row and adds nothing, but it must not stop the rest from loading.
    invasion->InvadeTargetInfo->WeaponList = std::vector<NetInvadeWeapon>{{70, 1, 0, 9}, {80, 1, 0, 0}};
    SetStage(NGameMode::Invade);
    Load();
    EXPECT_TRUE(Pooled(HeroPath(101)));
    EXPECT_TRUE(Pooled(HeroPath(103)));
    // Exactly the defender 101 and the weapon's hero 103. Hero 102 of the road trial is still in
    // his inventory, so the count also shows that other modes' opponents stay out.
    EXPECT_EQ(AssetLoader::sm_Instance->PoolingList().size(), 2u);

    // League: nothing, not even the player's master, while the opponent has no heroes.
    auto* league = eng::SceneObject::Create("League")->AddComponent<NChallengeInven>();
    league->m_PvpEnemyInfo = std::make_shared<NPvpEnemyInfo>();
    // The opponent's master hero is known from the start, yet his dictionary is empty. The first
    // load below tests that the dictionary decides.
    league->m_PvpEnemyInfo->m_MasterCardInst =
        std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(NetCardInfo(std::uint32_t{106})));
    SetStage(NGameMode::Challenge);
    Load();
    EXPECT_FALSE(Preload(LobbyPath(105)));
    EXPECT_FALSE(Preload(LobbyPath(106)));
    // One opposing hero is all that changes between the two loads; with him both masters and his
    // own battle model come in.
    PlaceHero(league->m_PvpEnemyInfo->m_TroopDic, 1, 104, TroopType::Troop_Pvp, 2);
    Load();
    EXPECT_TRUE(Preload(LobbyPath(105)));
    EXPECT_TRUE(Preload(LobbyPath(106)));
    EXPECT_TRUE(Pooled(HeroPath(104)));
}

TEST_F(BattleLoadingTest, GuildWarDefendersOfTheGateUnderAttack) {
    // Hero 83 lies outside the fixture's range of 101 to 106, so he is added by hand with both row
    // and text, and Hero() cannot be used to reach him.
    NCardData standIn;
    standIn.m_CardIndex = 83;
    standIn.m_ModelPath = 83;
    m_Heroes.push_back(standIn);
    AddText(83, HeroPath(83));
    SetHeroes();
    auto* guilds = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    auto enemy = std::make_shared<NGuildInstance>();
    enemy->GuildCastleInst = std::make_shared<NGuildCastleInstance>();
    // The formation decides how many substitutes stand in front and behind when the gate has no
    // defenders of its own.
    enemy->GuildCastleInst->SetDeckCampType(NGuildGate::GateDoor, NFormationType::FormationType_23);
    // The war record has to be set before GuildWarInst() is used to choose the gate.
    guilds->SetGuildWarInfo(NetGuildWarInfo{});
    // Names enemy guild 44, which is not in the inventory until AddGuildInst below. The first load
    // runs in that gap and must pool nothing.
    guilds->SetEnemyGuildSeq(44);
    guilds->GuildWarInst()->SetTryGuildGate(NGuildGate::GateDoor);
    SetStage(NGameMode::GuildWar);

    // No enemy guild record: nothing.
    Load();
    EXPECT_TRUE(AssetLoader::sm_Instance->PoolingList().empty());

    // The door without defenders: three front and two back stand-ins.
    guilds->AddGuildInst(44, enemy);
    Load();
    // Five positions but two paths: the substitutes are heroes 83 and 103, and the pooling list
    // holds each path once.
    EXPECT_EQ(AssetLoader::sm_Instance->PoolingList(),
              (std::vector<std::string>{HeroPath(83), HeroPath(103)}));

    // The war attacks the wall: its defenders only, by slot.
    NTroopDic& castle = enemy->GuildCastleInst->TroopDic;
    NetCardInfo wall(std::uint32_t{102});
    wall.card_seq = 1;
    // The troop number tells the gates apart: number 2 defends the wall and number 1 the door.
    // Both share the troop type Troop_GuildGate.
    wall.SetDeckSlotPos(TroopType::Troop_GuildGate, NTroopsNo::TroopsNo_2, 2);
    castle.PlacementCard(wall);
    NetCardInfo door(std::uint32_t{104});
    door.card_seq = 2;
    door.SetDeckSlotPos(TroopType::Troop_GuildGate, NTroopsNo::TroopsNo_1, 1);
    castle.PlacementCard(door);
    guilds->GuildWarInst()->SetTryGuildGate(NGuildGate::GateWall);
    Load();
    // Hero 104 at the door and the substitutes are both absent: one real defender is enough for
    // the gate under attack to do without substitutes.
    EXPECT_EQ(AssetLoader::sm_Instance->PoolingList(), std::vector<std::string>{HeroPath(102)});
}

TEST_F(BattleLoadingTest, OpeningTutorialScreensByProgressAndStage) {
    // Adds a tutorial with a single step, whose path is what the user's list is expected to
    // return.
    auto tutorial = [this](int index, const char* path) {
        NTutoData row;
        row.m_TutoIndex = index;
        row.m_TutoStepList.push_back({path});
        Insert(m_Data->m_TutoDataMap, index, row);
    };
    tutorial(1, "bundle/gui/tuto/t1.prefab");
    tutorial(10, "bundle/gui/tuto/t10.prefab");
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    struct Case {
        int lastTutorial;
        int stage;
        // Disengaged means that no tutorial opens here. That is different from a list with one
        // empty path, which means a tutorial was chosen but has no row.
        std::optional<std::vector<std::string>> paths;
    };
    // Progress and stage decide together. On stage 90001, progress 0 gives tutorials 1 and 10,
    // progress 1 leaves just 10, and progress 2 or 6 gives none; progress 6 on stage 4 selects
    // tutorial 35.
    const std::vector<Case> cases = {
        {0, 90001, std::vector<std::string>{"bundle/gui/tuto/t1.prefab", "bundle/gui/tuto/t10.prefab"}},
        {1, 90001, std::vector<std::string>{"bundle/gui/tuto/t10.prefab"}},
        // Tutorial 35 has no row: its path is empty.
        {6, 4, std::vector<std::string>{""}},
        {6, 90001, std::nullopt},
        {2, 90001, std::nullopt},
    };
    for (const Case& c : cases) {
        user->SetLastTutorialIndex(c.lastTutorial);
        EXPECT_EQ(user->GetTutorialPathList(c.stage), c.paths) << c.lastTutorial << " " << c.stage;
    }
    user->SetLastTutorialIndex(0);
    SetStage(NGameMode::Story);
    // SetStage fixes the stage index at 7, so a copy with index 90001 is handed in instead and
    // m_Stage keeps its value.
    auto row = std::make_shared<NStageData>(*m_Stage);
    row->m_StageIndex = 90001;
    m_Attempt->SetTryStageData(row);
    // Same state as the first case above, now through a whole loading scene: the path has to
    // arrive in the preload list, with the tutorial bundle tagged alongside.
    TestBattleLoading* scene = Load();
    ASSERT_TRUE(Preload("bundle/gui/tuto/t10.prefab"));
    EXPECT_EQ(Preload("bundle/gui/tuto/t10.prefab")->destroyType, Caching::Mortality_LoadStep);
    EXPECT_TRUE(Holds(scene->m_LoadBundleTag, "Tutorial"));
}

}  // namespace
