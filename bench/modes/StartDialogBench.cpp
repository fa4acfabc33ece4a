// The adventure stage dialog on a stage of 3 waves of 5 troops of 5 heroes. Opening it against the bare
// enemy estimate (building, equipping and summing the same 75 temporary heroes); a troop change against the
// bare deck power of the chosen troop.
#include "bench/common/Ratio.h"
#include "client/battle/NBattleContent.h"
#include "client/battle/NCardManager.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The three sizes are tied to the pointer arrays in BuildWorld, which name three wave fields and
// five troop or card fields one by one. A larger number here would index past the end of those
// arrays, so both have to change together.
constexpr int kWaves = 3;
constexpr int kTroopsPerWave = 5;
constexpr int kHeroesPerTroop = 5;
constexpr int kFirstCard = 2001;
// Fewer than the 75 places to fill, so each hero row is used three times, once in each wave of 25
// places.
constexpr int kDistinctHeroes = 25;
constexpr int kStage = 1;

// Hero rows 2001 to 2025 on the unit tests' ability rows, troops 1 to 15 of five of them each, and the
// stage whose waves hold those troops; the player's base troops 1 and 2 hold five heroes each.
NStageInstance* BuildWorld() {
    // Google Benchmark may call a benchmark function several times while it settles the iteration
    // count, and each call builds the world again. The resets and the two clearings therefore come
    // first, so that no troop or cached ability of an earlier run is carried over.
    eng::testing::ResetEngine();
    eng::testing::ResetGui();
    NCardTroopInven::Clear();
    NCardManager::ClearBattleAbilityCache();
    // The hero model whose stats the battle power reads.
    NBattleContent::Register();
    // Comes after the registration above, because the prefab is looked up by its path.
    eng::SceneObject::Create("Constants")->AddComponent<NConstants>()->NPlayerPrefab =
        NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    testsupport::SetUnitRows(*data);
    std::vector<NCardData> cards;
    for (int i = 0; i < kDistinctHeroes; ++i) {
        // A copy of row 1001 with only the index changed, so the 25 heroes share the same stats.
        // The row comes from SetUnitRows, which has to run before this loop.
        NCardData card = *data->FindCardData(1001);
        card.m_CardIndex = kFirstCard + i;
        cards.push_back(card);
    }
    testsupport::SetTableRows(data->m_CardDataLoad, data->m_CardDataMap, std::move(cards),
                              &NCardData::m_CardIndex);
    std::vector<NTroopData> troops;
    for (int t = 0; t < kWaves * kTroopsPerWave; ++t) {
        NTroopData& troop = troops.emplace_back();
        troop.m_TroopIndex = t + 1;
        troop.m_CampType = NFormationType::FormationType_32;
        // Pointers to the five separate fields let the loop below fill them by number. Troop 1
        // gets cards 2001 to 2005 and troop 5 gets 2021 to 2025; for troop 6, t is 5 and 25 % 25
        // is 0, so it starts again at 2001.
        int* slots[] = {&troop.m_CardListId0, &troop.m_CardListId1, &troop.m_CardListId2,
                        &troop.m_CardListId3, &troop.m_CardListId4};
        for (int s = 0; s < kHeroesPerTroop; ++s) {
            *slots[s] = kFirstCard + (t * kHeroesPerTroop + s) % kDistinctHeroes;
        }
    }
    testsupport::SetTableRows(data->m_TroopDataLoad, data->m_TroopDataMap, std::move(troops),
                              &NTroopData::m_TroopIndex);
    NStageData stage;
    stage.m_StageIndex = kStage;
    stage.m_Chapter = 1;
    stage.m_Slot = 1;
    stage.m_StageLevel = 20;
    stage.m_GameMode = NGameMode::Adventure;
    // The waves are optionals, and emplace is what makes each one present. The troop numbers run
    // on through the waves: 1 to 5, 6 to 10, 11 to 15, the same indexes the troop rows were given
    // above.
    std::optional<NSpawnTroopData>* waves[] = {&stage.m_SpawnWaveTroop0, &stage.m_SpawnWaveTroop1,
                                               &stage.m_SpawnWaveTroop2};
    for (int w = 0; w < kWaves; ++w) {
        NSpawnTroopData& wave = waves[w]->emplace();
        int* ids[] = {&wave.m_Troop0, &wave.m_Troop1, &wave.m_Troop2, &wave.m_Troop3, &wave.m_Troop4};
        for (int t = 0; t < kTroopsPerWave; ++t) {
            *ids[t] = w * kTroopsPerWave + t + 1;
        }
    }
    testsupport::SetTableRows(data->m_StageDataLoad, data->m_StageDataMap, {stage},
                              &NStageData::m_StageIndex);
    eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    auto* attempt = eng::SceneObject::Create("Stage")->AddComponent<NStageInstance>();
    // The stage is looked up only after its table is set. BM_BareEstimate reads it back from this
    // attempt, so the estimate runs on the very stage the world was built with.
    attempt->TryGameData().SetTryStageData(data->FindStageData(kStage));
    for (int troop = 1; troop <= 2; ++troop) {
        for (int slot = 1; slot <= kHeroesPerTroop; ++slot) {
            // Both base troops use the same card rows, 2002 to 2006, since slot counts from 1. The
            // sequence number is what tells the heroes apart: 101 to 105 in troop 1 and 201 to 205
            // in troop 2.
            NetCardInfo record(static_cast<std::uint32_t>(kFirstCard + slot));
            record.card_seq = static_cast<std::uint64_t>(troop * 100 + slot);
            record.card_troop_info = std::vector<NetCardTroopInfo>{
                {TroopType::Troop_Base, static_cast<NTroopsNo>(troop), static_cast<std::uint8_t>(slot)}};
            NCardTroopInven::TroopDic().TroopJoin(
                std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
        }
    }
    // Both troops are held as the server has them: a troop choice asks nothing.
    NCardTroopInven::SetDirty(TroopType::Troop_Base, NTroopsNo::TroopsNo_1);
    NCardTroopInven::SetDirty(TroopType::Troop_Base, NTroopsNo::TroopsNo_2);
    // OpenStartDialog and BM_TroopChange find the dialog by its path, so its template has to be
    // registered before either runs.
    NStartAdventureGameDlg::RegisterTemplate();
    return attempt;
}

// What the estimate costs without the dialog: the same heroes made, equipped and summed, wave by wave.
[[gnu::noinline]] int BareEstimate(const NStageData& stage, NDataManager& data) {
    // Summed in 64 bits over the 15 troops and narrowed to int once, on return.
    std::int64_t total = 0;
    for (const NSpawnTroopData& wave : stage.SpawnWaveTroopList()) {
        for (int troopId : wave.TroopList()) {
            // Used without a test for null, as are the card rows below: BuildWorld has to give a
            // row to each troop and card the stage names.
            const auto troop = data.FindTroopData(troopId);
            std::vector<std::shared_ptr<NCardInstance>> heroes;
            // Front and back heroes are counted apart, and both counts start again with each
            // troop.
            int front = 0;
            int back = 0;
            for (int index : troop->CardList()) {
                const auto slot = static_cast<std::uint8_t>(heroes.size() + 1);
                auto hero = std::make_shared<NCardInstance>(
                    std::shared_ptr<const NCardData>(data.FindCardData(index)));
                hero->SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot);
                hero->SetLevel(stage.m_StageLevel);
                // A reference, so the increment in the call below moves the count of the hero's
                // own line. If slots 1 and 2 were front and 3 to 5 back, the heroes would be
                // passed 0, 1 and then 0, 1, 2.
                int& running = NCardManager::IsFrontLine(troop->m_CampType, slot) ? front : back;
                NCardManager::EquipPlayer(troop.get(), hero.get(), slot, running++, nullptr);
                heroes.push_back(std::move(hero));
            }
            // Summed only once the whole troop is equipped, because the call takes the full list
            // of heroes.
            total += NCardManager::GetTotalDeckBattleAbility(heroes, {}, true, NTeamFlag::Enemy);
        }
    }
    return static_cast<int>(total);
}

// The measured calls under their own names; the first of each benchmark is not measured.
[[gnu::noinline]] std::int64_t OpenStartDialog() {
    // One opening from start to end: the dialog is made, given a frame, read and destroyed. The
    // power is copied out before the destruction, and destroying at once keeps dialogs from piling
    // up over the iterations.
    eng::SceneObject* dialog = NObjectTemplate::Find(NStartAdventureGameDlg::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    const std::int64_t power = NStartAdventureGameDlg::sm_Instance->m_EnemyTotalPower;
    eng::World::DestroyImmediate(dialog);
    return power;
}

void BM_StartDialogOpen(benchmark::State& state) {
    BuildWorld();
    OpenStartDialog();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(OpenStartDialog));
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_StartDialogOpen);

void BM_BareEstimate(benchmark::State& state) {
    NStageInstance* attempt = BuildWorld();
    // Both references lead into the world just built, so they are used only before the reset at
    // the end.
    const NStageData& stage = *attempt->TryGameData().TryStageData();
    NDataManager& data = *NDataManager::sm_Instance.Get();
    BareEstimate(stage, data);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(BareEstimate, stage, data));
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareEstimate);

// Here next is an index into the toggles, counted from 0, while BareDeckPower takes a troop number
// counted from 1. Returning the selected troop gives the benchmark a result that depends on the
// change.
[[gnu::noinline]] NTroopsNo ChangeTroop(NStartAdventureGameDlg& dialog, int next) {
    dialog.m_TogglesDeckSelect[static_cast<std::size_t>(next)]->Set(true);
    return dialog.m_SelectTroop;
}

void BM_TroopChange(benchmark::State& state) {
    BuildWorld();
    NObjectTemplate::Find(NStartAdventureGameDlg::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    // One dialog serves the whole run, so the cost of opening it stays out of the timed loop.
    NStartAdventureGameDlg* dialog = NStartAdventureGameDlg::sm_Instance.Get();
    ChangeTroop(*dialog, 1);
    // The unmeasured call above chose toggle 1, so the loop starts at 0 and then alternates 0, 1,
    // 0, 1. Each measured call thus asks for the toggle that was not chosen last.
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ChangeTroop, *dialog, next));
        next = 1 - next;
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_TroopChange);

// Fetches the deck anew on each call, so the lookup is part of the measured cost along with the
// sum.
[[gnu::noinline]] std::int64_t BareDeckPower(int troop) {
    const auto deck = NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base, troop);
    return NCardManager::GetTotalDeckBattleAbility(deck, {}, true, NTeamFlag::User);
}

void BM_BareDeckPower(benchmark::State& state) {
    BuildWorld();
    BareDeckPower(2);
    // The same alternation in troop numbers: 3 - 1 is 2 and 3 - 2 is 1, so the loop sums troops 1
    // and 2 in turn.
    int next = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(BareDeckPower, next));
        next = 3 - next;
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareDeckPower);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    // Each entry pairs two benchmarks by name with a limit, so renaming a benchmark function means
    // changing its string here too.
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"start_dialog_open_vs_bare_estimate", "BM_StartDialogOpen", "BM_BareEstimate", 1.50},
            {"troop_change_vs_bare_deck_power", "BM_TroopChange", "BM_BareDeckPower", 2.00},
        });
}
