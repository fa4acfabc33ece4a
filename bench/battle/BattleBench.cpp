// Starting the three-wave sample stage: the 20 spawns inside the start against instantiating and building
// the same 20 units directly, and the start's cost per game second.
//
// The start is the battle's own road: the attempt of the stage with the player's five heroes in troop 1, the
// stage's scene (ground, navigation mesh, the real-time battle manager and both sides with their spots),
// the state machine from the game's begin through each wave's intro, the player's side spawning its troop
// and the enemy side each wave's five, every wait passing on the fixed step. So that the start does not wait
// for the fights, each wave's enemies are put down by HP and state once the wave's battle has begun; the
// start ends when the last wave's five stand. The direct build makes the same 20 units from the template,
// with their models, on the stage's field once the start has loaded what they use, with no frame in between.
// The instruction form counts the spawns inside the start (NCardManager::SpawnPlayer, toggled by callgrind);
// the wall cannot time them apart, so its form times the same 20 spawns made by the bench through the sides'
// managers on that field. No server stands behind the bench: each wave's report is held open, as a slow
// server would, so that the battle goes on and no real time passes in the measured frames (a transfer to an
// unknown host would wait on its name lookup).
//
// A battle frame of 10 against 10 (the first wave's battle on that road, five more heroes joined to each
// side) against the battle's own steps (every component's update and late update, the units', the game
// manager's, the sides' and the screen's, with the animators, the crowd and the physics): counted inside the
// same frames, on the wall called in a plain loop; against a frame of the same battle 5 against 5, both sides
// inside the first wave's battle; and the whole stage from its seed to its result on the fixed step, per
// game second: the heroes fight the three waves to the clear (or fall) with nobody put down by the bench. A
// battle still going after ten minutes of game time stops there and says so.
#include "bench/common/Ratio.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NClientContent.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/testing/Testing.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/RecordingHttpClient.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

const int kStage = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1);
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
    eng::Http::SetClient(std::make_unique<testsupport::RecordingHttpClient>());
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

// The attempt being played and the player's troop, as a start answer leaves them.
void PrepareAttempt(NDataManager& data) {
    NCardTroopInven::Clear();
    for (int slot = 0; slot < 5; ++slot) {
        NetCardInfo hero(static_cast<std::uint32_t>(kPlayerHeroes[slot]));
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
    NStageInstance::sm_Instance->TryGameData().SetTryStageData(data.FindStageData(kStage));
    if (!NSession::sm_Session()) {
        eng::SceneObject* session = NObjectTemplate::Find(NClientContent::kSessionPath)->Instantiate();
        session->DontDestroyOnLoad();
    }
    // The loading draws one troop per wave; the sample waves have one each.
    std::shared_ptr<const NStageData> stage = data.FindStageData(kStage);
    const std::vector<NSpawnTroopData> waves =
        stage ? stage->SpawnWaveTroopList() : std::vector<NSpawnTroopData>{};
    for (std::size_t wave = 0; wave < waves.size(); ++wave) {
        const std::vector<int> troops = waves[wave].TroopList();
        NSession::sm_Session()->SetRandTroop(static_cast<int>(wave), troops.empty() ? 0 : troops.front());
    }
}

// Drops the reports an attempt left waiting, at its end: a report held open would time out during a later
// attempt, and its retries and lost-connection dialog would break into that battle (ending some early,
// changing others).
void EndAttempt() {
    NSession::ClearPacket();
}

// Puts the standing enemies down once their wave's battle has begun.
void PutDownEnemies() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!battle || !enemy || battle->m_GameState != NGameState::NGameState_BattleBegin) {
        return;
    }
    for (const auto& record : enemy->m_PlayerList) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        if (unit && unit->m_PlayerState == NPlayer::NPlayerState::Enable) {
            unit->m_Ability->SetHp(0);
            unit->SetPlayerState(NPlayer::NPlayerState::Disable);
        }
    }
}

// Whether the wave's battle has begun: the start's loading and intros are over.
bool InBattle() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    return battle && battle->m_GameState == NGameState::NGameState_BattleBegin;
}

// True once the last wave's enemies stand and the player's troop is on the field.
bool LastWaveStands(int lastWave, std::size_t waveSize) {
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    return enemy && deck && enemy->m_WaveIndex == lastWave && enemy->m_PlayerList.size() >= waveSize &&
           !deck->m_PlayerList.empty();
}

// One start of the stage, from the attempt to the last wave standing: the frames it ran, or -1 when the last
// wave never stood.
[[gnu::noinline]] std::int64_t StartThreeWaveStage(NDataManager& data, int lastWave, std::size_t waveSize) {
    PrepareAttempt(data);
    LoadField();
    std::int64_t frame = 0;
    for (; frame < 20000 && !LastWaveStands(lastWave, waveSize); ++frame) {
        PutDownEnemies();
        eng::testing::RunFrames(1);
    }
    EndAttempt();
    return frame < 20000 ? frame : -1;
}

// Starts on the fixed step. The first start of a run loads the stage's assets for the first time and is not
// measured.
void BM_StartThreeWaveStage(benchmark::State& state) {
    NDataManager* data = Prepare();
    const std::vector<Unit> units = StageUnits(*data);
    const int lastWave = static_cast<int>(units.back().wave);
    const std::size_t waveSize = 5;
    bool reached = StartThreeWaveStage(*data, lastWave, waveSize) >= 0;
    std::int64_t frames = 0;
    std::int64_t allFrames = 0;
    for (auto _ : state) {
        frames = benchsupport::Count(StartThreeWaveStage, *data, lastWave, waveSize);
        reached = reached && frames >= 0;
        // The field's first frame (LoadField) is simulated time too.
        allFrames += frames + 1;
    }
    if (!reached) {
        eng::Log::Error("BM_StartThreeWaveStage: the last wave never stood");
    }
    state.counters["units"] = static_cast<double>(units.size());
    state.counters["frames"] = static_cast<double>(frames);
    state.counters[benchsupport::kGameSecondsCounter] = benchmark::Counter(
        static_cast<double>(allFrames) * eng::testing::kDefaultStep, benchmark::Counter::kAvgIterations);
    eng::testing::ResetEngine();
    eng::Http::SetClient(nullptr);
}
BENCHMARK(BM_StartThreeWaveStage)->Unit(benchmark::kMillisecond);

// The hero a side spawns for a unit, as the start makes it: the card's row at the stage's slot.
std::shared_ptr<NCardInstance> SpawnHero(NDataManager& data, const Unit& unit, int slot) {
    auto hero = std::make_shared<NCardInstance>(data.FindCardData(unit.card));
    hero->SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, static_cast<std::uint8_t>(slot + 1));
    return hero;
}

// The 20 units spawned through their sides' managers, as the start spawns them (no spawn effect, the
// enemies gone on their death).
[[gnu::noinline]] std::vector<NCardManager::RecordPtr> SpawnTwentyUnits(
    const std::vector<std::shared_ptr<NCardInstance>>& heroes, const std::vector<Unit>& units) {
    std::vector<NCardManager::RecordPtr> spawned;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool enemy = units[i].team == NTeamFlag::Enemy;
        NCardManager* side = enemy ? static_cast<NCardManager*>(NEnemyManager::sm_Instance.Get())
                                   : NDeckManager::sm_Instance.Get();
        spawned.push_back(side ? side->SpawnPlayer(heroes[i], false, enemy, units[i].team,
                                                   TroopType::Troop_Base, NTroopsNo::TroopsNo_1)
                               : nullptr);
    }
    return spawned;
}

// What one spawn left: its unit and its record in its side's list.
void RemoveSpawned(const std::vector<NCardManager::RecordPtr>& spawned) {
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    for (const NCardManager::RecordPtr& record : spawned) {
        if (NPlayer* unit = record ? record->m_Player.Get() : nullptr) {
            eng::World::DestroyImmediate(&unit->Owner());
        }
        for (const NCardManager* side : sides) {
            if (side) {
                std::erase(const_cast<NCardManager*>(side)->m_PlayerList, record);
            }
        }
    }
}

// The wall form's side of the spawns: the same 20 spawns made by the bench through the sides' managers once
// the start has loaded what its units use (its first wave's battle has begun), since the wall cannot time
// the start's own spawns apart from its frames. Each iteration's units go again before any frame passes.
void BM_SpawnTwentyUnits(benchmark::State& state) {
    NDataManager* data = Prepare();
    const std::vector<Unit> units = StageUnits(*data);
    PrepareAttempt(*data);
    LoadField();
    if (!eng::testing::RunUntil(InBattle, 20000)) {
        state.SkipWithError("the battle never began");
        return;
    }
    std::vector<std::shared_ptr<NCardInstance>> heroes;
    int slot = 0;
    for (const Unit& unit : units) {
        heroes.push_back(SpawnHero(*data, unit, slot++ % 5));
    }
    RemoveSpawned(SpawnTwentyUnits(heroes, units));
    std::size_t made = 0;
    for (auto _ : state) {
        const std::vector<NCardManager::RecordPtr> spawned =
            benchsupport::Count(SpawnTwentyUnits, heroes, units);
        state.PauseTiming();
        made = static_cast<std::size_t>(std::count_if(spawned.begin(), spawned.end(),
                                                      [](const auto& record) { return record != nullptr; }));
        RemoveSpawned(spawned);
        state.ResumeTiming();
    }
    state.counters["units"] = static_cast<double>(made);
    EndAttempt();
    eng::testing::ResetEngine();
    eng::Http::SetClient(nullptr);
}
BENCHMARK(BM_SpawnTwentyUnits)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] std::vector<NPlayer*> BuildTwentyUnits(const std::vector<Unit>& units) {
    std::vector<NPlayer*> built;
    for (const Unit& unit : units) {
        built.push_back(Build(unit));
    }
    return built;
}

void DestroyBuilt(const std::vector<NPlayer*>& built) {
    for (NPlayer* unit : built) {
        eng::World::DestroyImmediate(&unit->Owner());
    }
}

// The same 20 units built directly on the same field as the spawns: once the start has loaded what its
// units use, so that each unit builds its model at once, as the start's spawns do (on a field that had not
// loaded them the models were built later, in a frame, and the build measured units without them).
void BM_BuildTwentyUnitsDirectly(benchmark::State& state) {
    NDataManager* data = Prepare();
    const std::vector<Unit> units = StageUnits(*data);
    PrepareAttempt(*data);
    LoadField();
    if (!eng::testing::RunUntil(InBattle, 20000)) {
        state.SkipWithError("the battle never began");
        return;
    }
    DestroyBuilt(BuildTwentyUnits(units));
    for (auto _ : state) {
        const std::vector<NPlayer*> built = benchsupport::Count(BuildTwentyUnits, units);
        benchmark::DoNotOptimize(built.data());
        state.PauseTiming();
        DestroyBuilt(built);
        state.ResumeTiming();
    }
    state.counters["units"] = static_cast<double>(units.size());
    EndAttempt();
    eng::testing::ResetEngine();
    eng::Http::SetClient(nullptr);
}
BENCHMARK(BM_BuildTwentyUnitsDirectly)->Unit(benchmark::kMillisecond);

// ---- A battle frame of 10 against 10 and of 5 against 5, and a whole battle ----

constexpr std::uint32_t kBattleSeed = 25;
constexpr int kExtraHeroes[] = {1001, 1002, 1003, 1001, 1002};
// The battle frames measured, from the first of the battle (10 against 10, or 5 against 5): the same frames
// every run, all of them inside the first wave's battle, so that the figure does not depend on how many
// frames the machine's speed fits into a run. The stage's own five end their first wave at frame 221 (the 10
// against 10 at frame 701): a run past that measured the wave's end, its report and the next wave's intro
// against a fight, and a side that leaves the wave's battle inside its frames fails.
constexpr int kTenAgainstTenFrames = 200;  // the goal names below carry it
// The battle frames per measured step of the plain loop over the same frames.
constexpr int kUnitStepStride = 4;
// A whole battle that has not ended after this much game time is stopped there.
constexpr std::int64_t kBattleFrameCap = 60 * 60 * 10;

// Whether the battle has come to its result (or a defeat), so that the simulation may stop.
bool BattleOver() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    return !battle || battle->m_GameState >= NGameState::NGameState_GameOverWait;
}

// Every unit of both sides.
std::vector<NPlayer*> BothSides() {
    std::vector<NPlayer*> units;
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    for (const NCardManager* side : sides) {
        for (const auto& record : side ? side->m_PlayerList : NCardManager::RecordList{}) {
            if (NPlayer* unit = record ? record->m_Player.Get() : nullptr) {
                units.push_back(unit);
            }
        }
    }
    return units;
}

// The sample stage's first wave in its battle on the battle's own road; with `joined`, five more heroes
// joined to each side beside their side's spot: 10 against 10, else the stage's own 5 against 5. False when
// the battle never began.
// Five more heroes on each side, beside their side's spot.
void JoinFiveToEachSide() {
    const NTeamFlag teams[] = {NTeamFlag::User, NTeamFlag::Enemy};
    for (NTeamFlag team : teams) {
        NCardManager* side = team == NTeamFlag::User
                                 ? static_cast<NCardManager*>(NDeckManager::sm_Instance.Get())
                                 : NEnemyManager::sm_Instance.Get();
        const eng::Vector3 spot = team == NTeamFlag::User ? NBattleContent::PlayerSpotPosition(0)
                                                          : NBattleContent::EnemySpotPosition(0);
        for (int slot = 0; slot < 5; ++slot) {
            const eng::Vector3 offset{static_cast<float>(slot) * 1.5f - 3.0f, 0.0f,
                                      team == NTeamFlag::User ? -1.5f : 1.5f};
            NPlayer* unit = Build({kExtraHeroes[slot], team, spot + offset, 0});
            auto record = std::make_shared<NPlayerStateInfo>();
            record->m_Player = eng::Ref<NPlayer>(unit);
            side->m_PlayerList.push_back(record);
        }
    }
}

bool EnterFirstWaveBattle(NDataManager& data, bool joined) {
    eng::Random::InitState(kBattleSeed);
    PrepareAttempt(data);
    LoadField();
    if (!eng::testing::RunUntil(InBattle, 20000)) {
        return false;
    }
    if (joined) {
        JoinFiveToEachSide();
    }
    eng::testing::RunFrames(1);
    return InBattle();
}

// One measured frame under its own name, which a profiler can be told to count alone (callgrind's
// --toggle-collect).
[[gnu::noinline]] void MeasuredBattleFrame() {
    eng::testing::RunFrames(1);
}

// Whether the field is still in the first wave's battle.
bool InFirstWaveBattle() {
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    return InBattle() && enemy && enemy->m_WaveIndex == 0;
}

// The first wave's battle stepped on from its begin, every iteration a frame of it.
void RunBattleFrames(benchmark::State& state, bool joined) {
    NDataManager* data = Prepare();
    if (!EnterFirstWaveBattle(*data, joined)) {
        state.SkipWithError("the battle never began");
        return;
    }
    bool inWave = true;
    for (auto _ : state) {
        benchsupport::Count(MeasuredBattleFrame);
        inWave = inWave && InFirstWaveBattle();
    }
    state.counters["units"] = static_cast<double>(BothSides().size());
    EndAttempt();
    eng::testing::ResetEngine();
    eng::Http::SetClient(nullptr);
    if (!inWave) {
        state.SkipWithError("the first wave's battle ended inside the measured frames");
    }
}

void BM_BattleFrameTenAgainstTen(benchmark::State& state) {
    RunBattleFrames(state, true);
}
BENCHMARK(BM_BattleFrameTenAgainstTen)->Iterations(kTenAgainstTenFrames)->Unit(benchmark::kMicrosecond);

// The same frames of the stage's own first wave, 5 against 5.
void BM_BattleFrameFiveAgainstFive(benchmark::State& state) {
    RunBattleFrames(state, false);
}
BENCHMARK(BM_BattleFrameFiveAgainstFive)->Iterations(kTenAgainstTenFrames)->Unit(benchmark::kMicrosecond);

// What the frame steps, read anew before each measured step: a unit that fell or joined, an effect made or
// gone, changes them.
struct UnitSteps {
    std::vector<eng::Component*> components;
    std::vector<eng::Animator*> animators;
    std::size_t units = 0;
};

UnitSteps ReadUnitSteps() {
    UnitSteps steps;
    for (eng::Component* component : eng::World::Get().FindObjectsOfType<eng::Component>()) {
        if (component->IsActiveAndEnabled()) {
            steps.components.push_back(component);
            if (auto* animator = dynamic_cast<eng::Animator*>(component)) {
                steps.animators.push_back(animator);
            }
        }
    }
    steps.units = BothSides().size();
    return steps;
}

// The battle's steps in the frame's order, without the frame around them: every enabled component updated
// (the units' own, the game manager's, whose step runs both sides' AIs, the sides' and the screen's), the
// animators stepped (the engine steps them from one hook rather than from their components' updates), the
// crowd stepped by the frame's time (its hook follows the animators'), every component late-updated, and one
// fixed step of the physics (the frame's hook, with its trigger reports). What the frame adds is its own
// running: the starts, the tasks, the other hooks, the deferred destroys.
[[gnu::noinline]] void StepUnitsAndCrowd(const UnitSteps& steps) {
    for (eng::Component* component : steps.components) {
        component->Update();
    }
    for (eng::Animator* animator : steps.animators) {
        animator->StepFrame();
    }
    eng::NavMeshAgent::StepCrowd(eng::Time::DeltaTime());
    for (eng::Component* component : steps.components) {
        component->LateUpdate();
    }
    eng::Physics::Simulate();
}

// The same battle's steps called one after the other in a plain loop, measured in the same fight as the
// battle frames: the battle runs the same frames, not measured, and after every kUnitStepStride-th of them
// the loop steps the battle once more, measured. So the steps go through the same stretch of the battle
// (moving, casting, hitting, falling) instead of thinking over and over at one frozen moment, and the extra
// steps hurry the fight only a little.
void BM_UnitStepsAndCrowdTenAgainstTen(benchmark::State& state) {
    NDataManager* data = Prepare();
    if (!EnterFirstWaveBattle(*data, true)) {
        state.SkipWithError("the battle never began");
        return;
    }
    UnitSteps steps;
    bool inWave = true;
    for (auto _ : state) {
        eng::testing::RunFrames(kUnitStepStride);
        steps = ReadUnitSteps();
        const auto start = std::chrono::steady_clock::now();
        benchsupport::Count(StepUnitsAndCrowd, steps);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        inWave = inWave && InFirstWaveBattle();
    }
    state.counters["units"] = static_cast<double>(steps.units);
    state.counters["components"] = static_cast<double>(steps.components.size());
    EndAttempt();
    eng::testing::ResetEngine();
    eng::Http::SetClient(nullptr);
    if (!inWave) {
        state.SkipWithError("the first wave's battle ended inside the measured steps");
    }
}
BENCHMARK(BM_UnitStepsAndCrowdTenAgainstTen)
    ->Iterations(kTenAgainstTenFrames / kUnitStepStride)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The three-wave sample stage from its seed to its result, every frame on the fixed step: the player's five
// against each wave's five. The frames it ran.
[[gnu::noinline]] std::int64_t PlayWholeBattle(NDataManager& data) {
    eng::Random::InitState(kBattleSeed);
    PrepareAttempt(data);
    LoadField();
    std::int64_t frame = 0;
    for (; frame < kBattleFrameCap && !BattleOver(); ++frame) {
        MeasuredBattleFrame();
    }
    EndAttempt();
    return frame;
}

// Whole battles: each is the same seeded battle (1,657 frames from seed 25), the first of a run too; the
// first is left out of the count all the same, as the warm-up of every counted side is.
void BM_WholeThreeWaveBattle(benchmark::State& state) {
    NDataManager* data = Prepare();
    PlayWholeBattle(*data);
    std::int64_t frames = 0;
    // Every measured iteration's frames, with the field's first frame (LoadField) of each.
    std::int64_t allFrames = 0;
    bool ended = true;
    for (auto _ : state) {
        frames = benchsupport::Count(PlayWholeBattle, *data);
        ended = ended && BattleOver();
        allFrames += frames + 1;
    }
    if (!ended) {
        eng::Log::Warning("BM_WholeThreeWaveBattle: the battle had not ended after {} frames",
                          kBattleFrameCap);
    }
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["wave"] = enemy ? static_cast<double>(enemy->m_WaveIndex) : -1.0;
    state.counters["ended"] = ended ? 1.0 : 0.0;
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    state.counters["last_state"] = battle ? static_cast<double>(battle->m_GameState) : -1.0;
    state.counters["units"] = static_cast<double>(BothSides().size());
    state.counters[benchsupport::kGameSecondsCounter] = benchmark::Counter(
        static_cast<double>(allFrames) * eng::testing::kDefaultStep, benchmark::Counter::kAvgIterations);
    eng::testing::ResetEngine();
    eng::Http::SetClient(nullptr);
}
BENCHMARK(BM_WholeThreeWaveBattle)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    using benchsupport::GoalForm;
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {.name = "stage_start_spawns_vs_direct_units",
             .numerator = "BM_SpawnTwentyUnits",
             .denominator = "BM_BuildTwentyUnitsDirectly",
             .limit = 2.0,
             .countedNumerator = "BM_StartThreeWaveStage",
             .numeratorToggles = {"NCardManager::SpawnPlayer(*"},
             .numeratorRegions = false},
            {.name = "stage_start_instructions_per_game_s",
             .numerator = "BM_StartThreeWaveStage",
             .limit = 4.5,
             .form = GoalForm::PerGameSecond,
             .wallName = "stage_start_wall_ms_per_game_s",
             .wallLimit = 1.0},
            // Counted, the battle's own steps are counted inside the same frames: the plain loop repeats a
            // step right after a frame took it, when the units' kept answers still hold, and measured
            // about a third less work than the frame does for the same step.
            {.name = "battle_frame_vs_unit_steps_and_crowd",
             .numerator = "BM_BattleFrameTenAgainstTen/iterations:200",
             .denominator = "BM_UnitStepsAndCrowdTenAgainstTen/iterations:50/manual_time",
             .limit = 1.15,
             .countedDenominator = "BM_BattleFrameTenAgainstTen/iterations:200",
             .denominatorToggles = {"eng::World::RunUpdate()", "eng::World::RunLateUpdate()",
                                    "eng::Animator::StepEnabled()", "eng::NavMeshAgent::StepCrowd(*",
                                    "eng::Physics::Simulate()"},
             .denominatorRegions = false},
            {"battle_frame_10v10_vs_5v5", "BM_BattleFrameTenAgainstTen/iterations:200",
             "BM_BattleFrameFiveAgainstFive/iterations:200", 2.1},
            {.name = "battle_instructions_per_game_s",
             .numerator = "BM_WholeThreeWaveBattle",
             .limit = 3.5,
             .form = GoalForm::PerGameSecond,
             .wallName = "battle_wall_ms_per_game_s",
             .wallLimit = 1.0},
        });
}
