#include "client/battle/NStageInstance.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NLoadingManager.h"
#include "client/resources/NLobbyLoading.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The loading scenes with the hand-over to the loader counted instead of run.
class TestLobbyLoading : public NLobbyLoading {
    ENG_CLASS(TestLobbyLoading, NLobbyLoading)
public:
    void StartDownloadAndLoad() override { ++m_Started; }
    int m_Started = 0;
};

class TestBattleLoading : public NLoadingManager {
    ENG_CLASS(TestBattleLoading, NLoadingManager)
public:
    void StartDownloadAndLoad() override { ++m_Started; }
    int m_Started = 0;
};

}  // namespace

ENG_OPERATIONS(TestLobbyLoading)
ENG_OPERATIONS(TestBattleLoading)

namespace {

using Caching = GameLoad::CachingType;

class LoadingScenesTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Heroes 101 to 103 with their battle models in the string table under ids 1 to 3.
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        std::vector<NCardData> heroes;
        for (int index : {101, 102, 103}) {
            NCardData row;
            row.m_CardIndex = index;
            row.m_ModelPath = index - 100;
            heroes.push_back(row);
            m_Data->m_StringDataMap.Insert(
                row.m_ModelPath,
                std::make_shared<std::string>("bundle/shape/hero/h" + std::to_string(index) + ".prefab"));
        }
        m_Data->m_StringDataLoad = true;
        testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, heroes,
                                  &NCardData::m_CardIndex);
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        NLobbyLoading::SetIsCleanUpUnUsedResource(false);
        AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::None);
        ClientTest::TearDown();
    }

    // A hero of the base troop 1 in that slot.
    static NetCardInfo& AddDeckHero(std::uint64_t seq, std::uint32_t cardIndex, std::uint8_t slot) {
        NetCardInfo card(cardIndex);
        card.card_seq = seq;
        card.SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot);
        NCardTroopInven::TroopDic().PlacementCard(card);
        return NCardTroopInven::TroopDic().FindCardInst(seq)->m_NetCardInfo;
    }
    NUserInstance* MakeUser(int lastTutorial) {
        auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        user->SetLastTutorialIndex(lastTutorial);
        return user;
    }
    template <class T>
    T* MakeLoading() {
        T* scene = MakeScreen<T>();
        return scene;
    }

    static const GameLoad::PreloadObject* Preload(const std::string& key) {
        const auto& list = AssetLoader::sm_Instance->PreloadObject();
        auto found = std::find_if(list.begin(), list.end(),
                                  [&key](const auto& entry) { return entry.load_key == key; });
        return found == list.end() ? nullptr : &*found;
    }
    static bool Holds(const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    }

    NDataManager* m_Data = nullptr;
};

TEST_F(LoadingScenesTest, OnlyTheLobbyLoadingAfterTheTitleCleansUp) {
    NLobbyLoading::SetIsCleanUpUnUsedResource(true);
    auto* first = MakeLoading<TestLobbyLoading>();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(first->CleanUpUnUsedResource());
    EXPECT_EQ(NLobbyLoading::sm_Instance.Get(), first);
    EXPECT_EQ(NSession::sm_Session()->CurrentStage(), NSceneStage::SceneStage_LobbyLoading);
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
    AddDeckHero(1, 101, 2);
    AddDeckHero(2, 102, 1);
    // A costume without its row: no tag, no preload.
    AddDeckHero(3, 103, 3).costume_index = 7;
    // A hero without a row is skipped with its log line.
    AddDeckHero(4, 999, 4);
    eng::testing::LogCapture log;
    auto* scene = MakeLoading<TestLobbyLoading>();
    eng::testing::RunFrames(1);

    EXPECT_EQ(scene->m_DownLoadBundleTag, std::vector<std::string>{"sceneLobbyLv1"});
    EXPECT_EQ(scene->m_LoadBundleTag,
              (std::vector<std::string>{"sceneLobbyLv1", "Tutorial", "h102", "h101"}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NLobbyLoading::OnPre_Load index: 999find failed."));
    const GameLoad::PreloadObject* hero = Preload("bundle/shape/hero/h101.prefab");
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->use_preLoadTexture);
    EXPECT_EQ(hero->destroyType, Caching::UseKeep);
    EXPECT_FALSE(Preload("bundle/shape/hero/h103.prefab"));
    for (const char* screen : NLobbyLoading::kLobbyScreens) {
        const GameLoad::PreloadObject* entry = Preload(screen);
        ASSERT_TRUE(entry) << screen;
        EXPECT_FALSE(entry->use_preLoadTexture);
        EXPECT_EQ(entry->destroyType, Caching::Immortality);
    }
    EXPECT_FALSE(Preload(NLobbyLoading::kInvadeNotifyPath));
    EXPECT_FALSE(Preload(NLobbyLoading::kLobbyInvadeEffectPath));
    EXPECT_EQ(scene->m_Started, 1);

    // Someone invaded the player's base: its notice and the lobby's effect come too.
    eng::World::Destroy(&scene->Owner());
    eng::testing::RunFrames(1);
    user->m_Invade_history.emplace();
    MakeLoading<TestLobbyLoading>();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(Preload(NLobbyLoading::kInvadeNotifyPath));
    EXPECT_EQ(Preload(NLobbyLoading::kLobbyInvadeEffectPath)->destroyType, Caching::Mortality_LoadStep);
}

TEST_F(LoadingScenesTest, BattleRegistersSceneDeckRewardsAndTutorial) {
    MakeUser(10);
    NetCardInfo& transcended = AddDeckHero(1, 101, 1);
    transcended.card_transcendence = 2;
    auto stageRow = std::make_shared<NStageData>();
    stageRow->m_StageScenePath0 = 9;
    // A mode that plays with the base troop and registers nothing of its own.
    stageRow->m_GameMode = NGameMode::Story;
    m_Data->m_StringDataMap.Insert(
        9, std::make_shared<std::string>("Resources/Scenes/Stage/sceneStage01.unity"));
    eng::SceneObject* stageObject = eng::SceneObject::Create("Stage");
    NTryGameData& attempt = stageObject->AddComponent<NStageInstance>()->TryGameData();
    attempt.SetTryStageData(stageRow);
    attempt.m_RewardCardIndexList = std::vector<std::uint32_t>{102, 999};
    attempt.m_DropInfo = NTryGameData::DropInfo{false, {0, 103}, {}};
    auto* scene = MakeLoading<TestBattleLoading>();
    eng::testing::RunFrames(1);

    EXPECT_EQ(NLoadingManager::sm_Instance.Get(), scene);
    EXPECT_EQ(NSession::sm_Session()->CurrentStage(), NSceneStage::SceneStage_GameLoading);
    EXPECT_FALSE(attempt.m_RewardCardIndexList);
    EXPECT_EQ(scene->m_DownLoadBundleTag, std::vector<std::string>{"sceneStage01"});
    // Reward and dropped heroes by their lobby models, the deck by its battle models, then the scene.
    EXPECT_EQ(scene->m_LoadBundleTag,
              (std::vector<std::string>{"h102_l", "h103_l", "h101", "sceneStage01", "Tutorial"}));
    EXPECT_EQ(Preload("bundle/shape/hero/h103_l.prefab")->destroyType, Caching::Mortality_LoadStep);
    EXPECT_FALSE(Preload("bundle/shape/hero/h102_l.prefab"));
    EXPECT_EQ(Preload("bundle/shape/hero/h101.prefab")->destroyType, Caching::UseKeep);
    ASSERT_TRUE(Preload(NLoadingManager::kTranscendEffectPath));
    EXPECT_EQ(AssetLoader::sm_Instance->PoolingList(),
              std::vector<std::string>{"bundle/shape/hero/h101.prefab"});
    EXPECT_EQ(scene->m_Started, 1);
}

TEST_F(LoadingScenesTest, BattleWithoutAStageGoesBackToTheLobby) {
    eng::SceneManager::Register("bundle/scene/inlobby/sceneLobbyLv1", [](eng::Scene&) {});
    eng::testing::LogCapture log;
    auto* scene = MakeLoading<TestBattleLoading>();
    eng::testing::RunFrames(1);
    EXPECT_EQ(scene->m_Started, 0);
    EXPECT_TRUE(
        log.Contains(eng::LogLevel::Error, "NLoadingManager::RegistLoad - no stage attempt or stage row"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                             "AssetLoader::OnPre_Load - no stage row for the battle, back to the lobby"));
    EXPECT_TRUE(eng::testing::RunUntil(
        [] { return eng::SceneManager::ActiveScene().Name() == "sceneLobbyLv1"; }, 60));
}

}  // namespace
