// Starting the three-wave sample stage against instantiating and building its 20 units directly.
//
// The start puts the field up (the stage's scene: ground, navigation mesh, both sides and their spots), then
// the player's five heroes one a frame and each wave's five enemies 0.2 s apart on the fixed step, every
// unit from the unit template, built from its hero and placed at its side's spot for its wave; the frames of
// those waits run the units. The direct build makes the same 20 units from the template on a standing
// field, with no frame in between.
#include "bench/common/Ratio.h"
#include "client/app/NClientContent.h"
#include "client/battle/NAbilityBase.h"
#include "client/battle/NAiBase.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/model/NCardInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kStage = 201001;
constexpr int kPlayerHeroes[] = {1001, 1002, 1003, 1001, 1002};
constexpr float kEnemyGap = 0.2f;

// One unit to make: its hero, its side and the spot it stands at.
struct Unit {
    int card = 0;
    NTeamFlag team = NTeamFlag::User;
    eng::Vector3 at{0.0f};
    int wave = 0;
};

// The persistent loader and tables the battle reads, over a fresh engine.
NDataManager* Prepare() {
    eng::testing::ResetEngine();
    NClientContent::Register();
    eng::SceneObject* loader = eng::SceneObject::Create("AssetLoader");
    loader->AddComponent<AssetLoader>();
    loader->DontDestroyOnLoad();
    eng::SceneObject* object = eng::SceneObject::Create("NDataManager");
    object->DontDestroyOnLoad();
    NDataManager* data = object->AddComponent<NDataManager>();
    data->LoadXmlList();
    return data;
}

// The stage's 20 units: the player's five at the entry spot, then each wave's five at its spot.
std::vector<Unit> StageUnits(NDataManager& data) {
    std::vector<Unit> units;
    for (int slot = 0; slot < 5; ++slot) {
        const eng::Vector3 offset{static_cast<float>(slot) * 1.5f - 3.0f, 0.0f, 0.0f};
        units.push_back(
            {kPlayerHeroes[slot], NTeamFlag::User, NBattleContent::PlayerSpotPosition(0) + offset, -1});
    }
    std::shared_ptr<const NStageData> stage = data.FindStageData(kStage);
    const std::vector<NSpawnTroopData> waves =
        stage ? stage->SpawnWaveTroopList() : std::vector<NSpawnTroopData>{};
    for (std::size_t wave = 0; wave < waves.size(); ++wave) {
        for (int troopId : waves[wave].TroopList()) {
            std::shared_ptr<const NTroopData> troop = data.FindTroopData(troopId);
            if (!troop) {
                continue;
            }
            int slot = 0;
            for (int card : troop->CardList()) {
                if (card != 0) {
                    const eng::Vector3 offset{static_cast<float>(slot++) * 1.5f - 3.0f, 0.0f, 0.0f};
                    units.push_back({card, NTeamFlag::Enemy,
                                     NBattleContent::EnemySpotPosition(static_cast<int>(wave)) + offset,
                                     static_cast<int>(wave)});
                }
            }
        }
    }
    return units;
}

// One unit from the template, built from its hero with full HP and mana, standing at its spot.
NPlayer* Build(const Unit& unit) {
    NPlayer* player =
        NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)->Instantiate()->GetComponent<NPlayer>();
    player->SetTeamFlag(unit.team);
    player->BuildPlayer(std::make_shared<NCardInstance>(unit.card), unit.team == NTeamFlag::Enemy, nullptr,
                        false);
    NAbilityBase& ability = *player->m_Ability;
    ability.SetHp(ability.GetTotalLifeMax());
    ability.SetMana(ability.GetTotalManaMax());
    player->m_Ai->NavStop(true);
    player->m_Ai->NavPosition(unit.at);
    return player;
}

void LoadField() {
    eng::SceneManager::LoadScene("bundle/scene/stage/sceneStage201001");
    eng::testing::RunFrames(1);
}

void BM_StartThreeWaveStage(benchmark::State& state) {
    NDataManager* data = Prepare();
    const std::vector<Unit> units = StageUnits(*data);
    const auto gapFrames = static_cast<std::int64_t>(kEnemyGap / eng::testing::kDefaultStep + 0.5f);
    for (auto _ : state) {
        LoadField();
        std::vector<NPlayer*> spawned;
        for (const Unit& unit : units) {
            spawned.push_back(Build(unit));
            eng::testing::RunFrames(unit.team == NTeamFlag::User ? 1 : gapFrames);
        }
        // Each wave falls before the next comes; the last one stays, as the stage start ends with it.
        benchmark::DoNotOptimize(spawned.data());
    }
    state.counters["units"] = static_cast<double>(units.size());
    eng::testing::ResetEngine();
}
BENCHMARK(BM_StartThreeWaveStage)->Unit(benchmark::kMillisecond);

void BM_BuildTwentyUnitsDirectly(benchmark::State& state) {
    NDataManager* data = Prepare();
    const std::vector<Unit> units = StageUnits(*data);
    LoadField();
    for (auto _ : state) {
        std::vector<NPlayer*> built;
        for (const Unit& unit : units) {
            built.push_back(Build(unit));
        }
        benchmark::DoNotOptimize(built.data());
        state.PauseTiming();
        for (NPlayer* unit : built) {
            eng::World::DestroyImmediate(&unit->Owner());
        }
        state.ResumeTiming();
    }
    state.counters["units"] = static_cast<double>(units.size());
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BuildTwentyUnitsDirectly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"stage_start_vs_direct_units", "BM_StartThreeWaveStage", "BM_BuildTwentyUnitsDirectly", 2.0}});
}
