// The three-wave sample stage from one seed to its result, played again and again in one process, with no
// server behind it (each wave's report is held open, as a slow server would). A battle is a function of its
// data, seed, step and input: neither what an earlier battle left behind (the loader's cache, counters,
// pools) nor how slowly the frames run on the wall clock reaches it.
#include "client/battle/NBattleContent.h"
#include "client/battle/NGameManager.h"
#include "client/content/NClientContent.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/net/Http.h"
#include "engine/testing/Testing.h"
#include "testing/player/BattleWatch.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/ClientTest.h"
#include "tests/support/RecordingHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const int kRepeatStage = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1);
constexpr std::uint32_t kRepeatSeed = 25;
constexpr int kRepeatHeroes[] = {1001, 1002, 1003, 1001, 1002};
// Ten minutes of game time: the sample battle ends well before.
constexpr std::int64_t kRepeatFrameCap = 60 * 60 * 10;

class SeededBattleRepeatTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Http::SetClient(std::make_unique<testsupport::RecordingHttpClient>());
        eng::SceneObject* loader = eng::SceneObject::Create("AssetLoader");
        loader->AddComponent<AssetLoader>();
        loader->DontDestroyOnLoad();
        eng::SceneObject* data = eng::SceneObject::Create("NDataManager");
        data->DontDestroyOnLoad();
        m_Data = data->AddComponent<NDataManager>();
        m_Data->LoadXmlList();
    }
    void TearDown() override {
        NSession::ClearPacket();
        ClientTest::TearDown();
        eng::Http::SetClient(nullptr);
    }

    // The attempt of the stage with the five heroes in troop 1, as a start answer leaves it, and the troop
    // the loading draws for each wave (the sample waves have one each).
    void PrepareAttempt() {
        NCardTroopInven::Clear();
        for (int slot = 0; slot < 5; ++slot) {
            NetCardInfo hero(static_cast<std::uint32_t>(kRepeatHeroes[slot]));
            hero.card_seq = 5001 + static_cast<std::uint64_t>(slot);
            hero.card_troop_info = std::vector<NetCardTroopInfo>{
                {TroopType::Troop_Base, NTroopsNo::TroopsNo_1, static_cast<std::uint8_t>(slot + 1)}};
            NCardTroopInven::TroopDic().PlacementCard(hero);
        }
        NCardTroopInven::SetSelectedTroopsNo(1);
        if (!NConstants::sm_Instance) {
            eng::SceneObject* constants = eng::SceneObject::Create("NConstants");
            constants->DontDestroyOnLoad();
            constants->AddComponent<NConstants>()->NPlayerPrefab =
                NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
        }
        if (!NStageInstance::sm_Instance) {
            eng::SceneObject* stores = eng::SceneObject::Create("Stores");
            stores->DontDestroyOnLoad();
            stores->AddComponent<NStageInstance>();
        }
        std::shared_ptr<const NStageData> stage = m_Data->FindStageData(kRepeatStage);
        ASSERT_TRUE(stage);
        NStageInstance::sm_Instance->TryGameData().SetTryStageData(stage);
        if (!NSession::sm_Session()) {
            NObjectTemplate::Find(NClientContent::kSessionPath)->Instantiate()->DontDestroyOnLoad();
        }
        const std::vector<NSpawnTroopData> waves = stage->SpawnWaveTroopList();
        for (std::size_t wave = 0; wave < waves.size(); ++wave) {
            const std::vector<int> troops = waves[wave].TroopList();
            NSession::sm_Session()->SetRandTroop(static_cast<int>(wave), troops.empty() ? 0 : troops.front());
        }
    }

    // The battle from its seed to its result, the wall clock held back by the pause after every frame:
    // "frames F state S digest D", S the state it ended in.
    std::string Play(std::chrono::microseconds pause = std::chrono::microseconds(0)) {
        eng::Random::InitState(kRepeatSeed);
        PrepareAttempt();
        const std::shared_ptr<const NStageData> stage = m_Data->FindStageData(kRepeatStage);
        if (!stage || stage->StageScenePathList().empty() ||
            !eng::SceneManager::LoadScene(m_Data->FindStringDataMap(stage->StageScenePathList()[0]))) {
            return "no field";
        }
        eng::testing::RunFrames(1);
        const auto over = [] {
            const NGameManager* battle = NGameManager::sm_GameManager.Get();
            return !battle || battle->m_GameState >= NGameState::NGameState_GameOverWait;
        };
        std::int64_t frames = 0;
        for (; frames < kRepeatFrameCap && !over(); ++frames) {
            eng::testing::RunFrames(1);
            if (pause.count() > 0) {
                std::this_thread::sleep_for(pause);
            }
        }
        const NGameManager* battle = NGameManager::sm_GameManager.Get();
        const std::string state = battle ? std::string(eng::EnumName(battle->m_GameState)) : "none";
        const std::string told =
            "frames " + std::to_string(frames) + " state " + state + " digest " +
            testing_player::BattleWatch::Digest(testing_player::BattleWatch::FieldUnits());
        // A report held open would time out in the next battle and break into it.
        NSession::ClearPacket();
        return told;
    }

    NDataManager* m_Data = nullptr;
};

// The first battle of the process loads the heroes' models for the first time and the later ones find them
// in the loader's cache; a slowed loop lets the wall clock run on while the game clock does not.
TEST_F(SeededBattleRepeatTest, TheSameSeedGivesOneBattleHoweverOftenAndHoweverSlowlyItIsPlayed) {
    const std::string first = Play();
    ASSERT_NE(first.find("state NGameState_GameClearWait"), std::string::npos) << first;
    EXPECT_EQ(Play(), first) << "the second battle of the process";
    EXPECT_EQ(Play(), first) << "the third battle of the process";
    EXPECT_EQ(Play(std::chrono::microseconds(400)), first) << "a battle whose frames run slowly";
}

}  // namespace
