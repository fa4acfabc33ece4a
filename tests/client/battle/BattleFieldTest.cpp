/*
 * Checks the sample pack's battle stages first as table rows and then as a running field. Two
 * tests read only the data manager: the paths, troops and cards that stages point to, then the
 * wave goals and enemy counts of two chosen stages. The other two load a stage's scene, whose
 * managers, spots and navigation mesh they measure, and one of them walks a unit built from the
 * template through its animator's states. The data manager is created before any scene loads and
 * has to outlive the load, because a test reads stage rows from it and then enters the scene they
 * name.
 */
#include "client/battle/NBattleContent.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NCardEmotionManager.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/testing/Testing.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The battle's content over the client's: the sample pack's stages, the unit template and the field.
class BattleFieldTest : public testsupport::ClientTest {
protected:
    // The order matters: the asset loader is reached through its static instance right after the
    // screen is made, and both it and the data manager are marked to outlive scene loads before
    // LoadField can replace the scene.
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        AssetLoader::sm_Instance->Owner().DontDestroyOnLoad();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        m_Data->Owner().DontDestroyOnLoad();
        m_Data->LoadXmlList();
    }
    // Loads a stage's battle field.
    void LoadField(int stageId) {
        // A failed ASSERT returns from this helper only, not from the test that called it, so the
        // field test checks for the game manager itself before reading the scene.
        std::shared_ptr<const NStageData> stage = m_Data->FindStageData(stageId);
        ASSERT_TRUE(stage);
        ASSERT_FALSE(stage->StageScenePathList().empty());
        // The stage row holds string ids, not paths: the first id is looked up in the string table
        // and the text found there is the scene to load.
        ASSERT_TRUE(eng::SceneManager::LoadScene(m_Data->FindStringDataMap(stage->StageScenePathList()[0])));
        eng::testing::RunFrames(2);
    }

    // A plain pointer that stays valid across LoadField only because SetUp marks its owner to
    // survive scene loads.
    NDataManager* m_Data = nullptr;
};

TEST_F(BattleFieldTest, EveryStageOfTheSamplePackHasAFieldAndItsTroopsAreHeroes) {
    // The loop below walks the map directly instead of asking FindStageData, so the rows are
    // loaded by an explicit call first.
    m_Data->LoadStageData();
    int stages = 0;
    for (const auto& [id, stage] : m_Data->m_StageDataMap) {
        for (int pathId : stage->StageScenePathList()) {
            EXPECT_TRUE(NBattleContent::IsFieldScenePath(m_Data->FindStringDataMap(pathId))) << id;
        }
        for (const NSpawnTroopData& wave : stage->SpawnWaveTroopList()) {
            for (int troopId : wave.TroopList()) {
                std::shared_ptr<const NTroopData> troop = m_Data->FindTroopData(troopId);
                // An ASSERT, because the troop is dereferenced on the next step; the ids streamed
                // here tell which stage points to it.
                ASSERT_TRUE(troop) << id << " troop " << troopId;
                for (int card : troop->CardList()) {
                    // Card 0 marks an empty place in a troop and passes without a lookup. In a
                    // list of 0 and 1001, only 1001 must have a card row.
                    EXPECT_TRUE(card == 0 || m_Data->FindCardData(card)) << troopId << " card " << card;
                }
            }
        }
        ++stages;
    }
    // Without this count an empty stage map would pass, since the loops above would check nothing.
    EXPECT_GE(stages, 2);
}

TEST_F(BattleFieldTest, TheSampleStagesForBattlesHaveThreeWavesOfFiveAndTimedGoals) {
    struct Case {
        int stage;
        std::vector<NWavePurpose> purposes;
    };
    const Case cases[] = {
        {testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1),
         {NWavePurpose::Eliminate, NWavePurpose::Eliminate, NWavePurpose::Eliminate}},
        {testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 2),
         {NWavePurpose::SurvivalTime, NWavePurpose::SurvivalTimeWave5s, NWavePurpose::SurvivalWave10s}},
    };
    for (const Case& c : cases) {
        std::shared_ptr<const NStageData> stage = m_Data->FindStageData(c.stage);
        ASSERT_TRUE(stage) << c.stage;
        EXPECT_EQ(stage->m_GameMode, NGameMode::Adventure);
        EXPECT_EQ(stage->m_StartCutSceneId, 0) << "no cut-scene before the battle";
        EXPECT_EQ(stage->m_WaveClearCutSceneId, 0);
        const std::vector<NSpawnTroopData> waves = stage->SpawnWaveTroopList();
        // The sizes must match before the loop, which uses one index for both the waves and the
        // expected purposes.
        ASSERT_EQ(waves.size(), c.purposes.size()) << c.stage;
        for (std::size_t w = 0; w < waves.size(); ++w) {
            EXPECT_EQ(waves[w].m_WavePurpose, c.purposes[w]) << c.stage << " wave " << w;
            EXPECT_EQ(waves[w].m_WaveCutSceneDataId, 0);
            // One troop per wave means the count below, which reads the first troop only, covers
            // all the enemies of the wave.
            ASSERT_EQ(waves[w].TroopList().size(), 1u);
            int enemies = 0;
            for (int card : m_Data->FindTroopData(waves[w].TroopList()[0])->CardList()) {
                enemies += card != 0 ? 1 : 0;
            }
            EXPECT_EQ(enemies, 5) << c.stage << " wave " << w;
        }
    }
}

TEST_F(BattleFieldTest, TheFieldLaysTheSpotsOutForEachSideAndItsGround) {
    LoadField(testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1));
    ASSERT_TRUE(NGameManager::sm_GameManager);
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    NEnemyManager* enemies = NEnemyManager::sm_Instance.Get();
    ASSERT_TRUE(deck && enemies);
    EXPECT_TRUE(NCardEmotionManager::sm_Instance) << "the heroes feel their partners joining";
    EXPECT_TRUE(eng::NavMesh::HasMesh());
    // Sizes are asserted because the loop below reads deck spot wave + 1 and enemy spot wave; the
    // deck's extra spot is its entrance.
    ASSERT_EQ(deck->m_SpawnSpotList.size(), static_cast<std::size_t>(NBattleContent::kFieldWaves + 1));
    ASSERT_EQ(enemies->m_SpawnSpotList.size(), static_cast<std::size_t>(NBattleContent::kFieldWaves));
    // The player enters behind every wave and fights wave k at spot k + 1, facing the enemies of wave k.
    EXPECT_LT(deck->m_SpawnSpotList[0]->Position().z, deck->m_SpawnSpotList[1]->Position().z);
    // Together the checks order the spots along z. For the first two waves that gives deck 0, deck
    // 1, enemy 0, deck 2, enemy 1, so the player always advances in one direction.
    for (int wave = 0; wave < NBattleContent::kFieldWaves; ++wave) {
        const eng::Vector3 mine = deck->m_SpawnSpotList[wave + 1]->Position();
        const eng::Vector3 theirs = enemies->m_SpawnSpotList[wave]->Position();
        EXPECT_LT(mine.z, theirs.z) << wave;
        // Wave 0 has no earlier enemy spot to compare with; its lower bound is the entrance check
        // above the loop.
        if (wave > 0) {
            EXPECT_GT(mine.z, enemies->m_SpawnSpotList[wave - 1]->Position().z)
                << "past the last wave's place";
        }
        eng::NavMeshHit hit;
        EXPECT_TRUE(eng::NavMesh::SamplePosition(theirs, hit, 1.0f)) << wave;
        EXPECT_TRUE(eng::NavMesh::SamplePosition(mine, hit, 1.0f)) << wave;
    }
    EXPECT_EQ(eng::Layers::NameToLayer("EnemyPlayer"), NBattleContent::kEnemyPlayerLayer);
}

TEST_F(BattleFieldTest, TheUnitTemplateLinksItsCompanionsAndItsAnimatorPlaysTheAisParameters) {
    // Passes when no constants object exists yet, but one that exists must already hold the player
    // prefab.
    ASSERT_TRUE(NConstants::sm_Instance == nullptr || NConstants::sm_Instance->NPlayerPrefab);
    EXPECT_EQ(NBattleContent::UnitController()->Validate(), "");
    LoadField(testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1));
    std::optional<NObjectTemplate> prefab = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
    ASSERT_TRUE(prefab);
    NPlayer* unit = prefab->Instantiate()->GetComponent<NPlayer>();
    ASSERT_TRUE(unit && unit->m_Ability && unit->m_SkillInven && unit->m_Ai && unit->m_Ai->m_Navi);
    EXPECT_TRUE(unit->m_CineHandle) << "trap units and skills play their cinematics through it";
    EXPECT_EQ(unit->m_Ability->m_Player.Get(), unit);
    EXPECT_EQ(unit->Owner().Layer(), NBattleContent::kPlayerLayer);
    unit->SetTeamFlag(NTeamFlag::User);
    unit->BuildPlayer(std::make_shared<NCardInstance>(1001), false, nullptr, false);
    EXPECT_GT(unit->m_Ability->GetTotalLifeMax(), 1) << "the sample heroes have stats";
    // The unit template's own animator, then its model's: the loader gives the model in the same call.
    ASSERT_EQ(unit->m_Ai->m_Animators.size(), 2u);
    // The template's own animator is the one whose states are read below, so the size check above
    // guards this index.
    eng::Animator& animator = *unit->m_Ai->m_Animators[0];

    const eng::Vector3 start = NBattleContent::PlayerSpotPosition(1);
    unit->m_Ai->NavPosition(start);
    // The goal lies one unit short of the first enemy spot, on the side the player comes from,
    // since the player's spots have the smaller z.
    const eng::Vector3 target = NBattleContent::EnemySpotPosition(0) - eng::Vector3{0.0f, 0.0f, 1.0f};
    unit->m_Ai->SetAiState_Move(target);
    // Remembers that the run state was seen at any check, because by the time the walk ends the
    // animator may have left it.
    bool ran = false;
    // The condition itself advances the AI and then reads its state, so the wait ends once the
    // move has fallen back to AiState_None. Running out of the 1200 limit fails the test.
    ASSERT_TRUE(eng::testing::RunUntil(
        [&] {
            unit->m_Ai->UpdateAi();
            ran = ran || animator.GetCurrentAnimatorStateInfo(0).IsName("run");
            return unit->m_Ai->AiState() == NAiState::AiState_None;
        },
        1200));
    EXPECT_TRUE(ran) << "the walk plays the run state";
    // Arrival is approximate: stopping anywhere within 0.6 of the goal counts.
    EXPECT_LT(eng::Distance(unit->Owner().Position(), target), 0.6f);
    eng::testing::RunFrames(2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("idle"));

    unit->m_Ai->AniState_Stand(1);
    eng::testing::RunFrames(2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("stand"));
    // Here the test changes the player's state, not the AI's, and expects the change to reach the
    // same animator as the death state.
    unit->SetPlayerState(NPlayer::NPlayerState::Disable);
    eng::testing::RunFrames(2);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("death"));
}

}  // namespace
