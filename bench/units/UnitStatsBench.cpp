// Reading every stat total of a unit that carries 30 buffs, against a bare loop that asks each stat's
// answering buffs among the same 30 for their (factor, amount) pairs, inside the count, and folds them into
// the stat's base. The totals are recomputed on every question and cache nothing; the allocations counter
// shows that a question allocates nothing either.
#include "bench/common/Ratio.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

std::atomic<std::int64_t> g_Allocations{0};

}  // namespace

// Counted allocations; kept out of line so that the compiler pairs every new with its own delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_Allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kBuffs = 30;

// The buff type each of the 37 stats folds.
constexpr std::array<NBuffType, 37> kStatBuffs = {
    NBuffType::Life,
    NBuffType::Mana,
    NBuffType::AD,
    NBuffType::AP,
    NBuffType::Armor,
    NBuffType::Resist,
    NBuffType::Resist_Fire,
    NBuffType::Resist_Water,
    NBuffType::Resist_Wind,
    NBuffType::Resist_Earth,
    NBuffType::Resist_Dark,
    NBuffType::Resist_Light,
    NBuffType::Sight,
    NBuffType::AttSpeedPersent,
    NBuffType::CriticalChance,
    NBuffType::CriticalDamagePersent,
    NBuffType::Speed,
    NBuffType::AdSucking,
    NBuffType::ApSucking,
    NBuffType::ArmorDec,
    NBuffType::ArmorDecPersent,
    NBuffType::ArmorPass,
    NBuffType::ArmorPassPersent,
    NBuffType::ResistDec,
    NBuffType::ResistDecPersent,
    NBuffType::ResistPass,
    NBuffType::ResistPassPersent,
    NBuffType::DecCooling,
    NBuffType::Strong,
    NBuffType::Strength,
    NBuffType::Agility,
    NBuffType::Intelligence,
    NBuffType::Stamina,
    NBuffType::LifeRegen,
    NBuffType::ManaRegen,
    NBuffType::None,
    NBuffType::IT_UltiOrder,
};

// Hero 1001 of the unit tests with its ability carrying 30 stat buffs of 15 kinds.
struct Unit {
    NPlayer* player = nullptr;
    NAbilityBase* ability = nullptr;
};

Unit Prepare() {
    eng::testing::ResetEngine();
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    testsupport::SetUnitRows(*data);

    const NBuffType kinds[] = {NBuffType::AD,        NBuffType::AP,         NBuffType::Armor,
                               NBuffType::Resist,    NBuffType::Life,       NBuffType::Mana,
                               NBuffType::Speed,     NBuffType::Strength,   NBuffType::Stamina,
                               NBuffType::ArmorPass, NBuffType::ResistPass, NBuffType::DecCooling,
                               NBuffType::LifeRegen, NBuffType::ManaRegen,  NBuffType::Resist_Fire};
    std::vector<NBuffTypeData> types;
    std::vector<NBuffData> rows;
    for (int i = 0; i < kBuffs; ++i) {
        NBuffTypeData& type = types.emplace_back();
        type.m_BuffTypeIndex = 500 + i;
        type.m_BuffType = kinds[i % std::size(kinds)];
        type.m_BuffUse = NBuffUse::Duration;
        NBuffData& row = rows.emplace_back();
        row.m_BuffIndex = 3000 + i;
        row.m_BuffTypeDataId = 500 + i;
        row.m_BuffValue = 5.0f + static_cast<float>(i);
        row.m_BuffPersent = static_cast<float>(i % 7) * 3.0f;
    }
    testsupport::SetTableRows(data->m_BuffTypeDataLoad, data->m_BuffTypeDataMap, types,
                              &NBuffTypeData::m_BuffTypeIndex);
    testsupport::SetTableRows(data->m_BuffDataLoad, data->m_BuffDataMap, rows, &NBuffData::m_BuffIndex);

    eng::SceneObject* object = eng::SceneObject::Create("Unit");
    Unit unit{object->AddComponent<NPlayer>(), object->AddComponent<NAbilityBase>()};
    unit.player->m_Ability = unit.ability;
    unit.ability->m_Player = unit.player;
    unit.player->SetCardInst(std::make_shared<NCardInstance>(1001));
    NAbilityBase::BuffList buffs;
    for (int i = 0; i < kBuffs; ++i) {
        auto buff = std::make_shared<NBuffInstance>();
        buff->InitBuffInst(unit.ability, unit.player, nullptr, data->FindBuffData(3000 + i), nullptr, nullptr,
                           {}, false);
        buffs.push_back(buff);
    }
    unit.ability->SetBuffInstList(std::move(buffs));
    return unit;
}

// Every total the battle reads, summed so that none is left out: the measured call, under its own name.
[[gnu::noinline]] double ReadTotals(const NAbilityBase& a) {
    double sum = 0.0;
    sum += static_cast<double>(a.GetTotalLifeMax());
    sum += a.GetTotalManaMax() + a.GetTotalAdMax() + a.GetTotalApMax() + a.GetTotalArmorMax();
    sum += a.GetTotalResistMax() + a.GetTotalResistFireMax() + a.GetTotalResistWaterMax();
    sum += a.GetTotalResistWindMax() + a.GetTotalResistEarthMax() + a.GetTotalResistDarkMax();
    sum += a.GetTotalResistLightMax() + a.GetTotalSightRate() + a.GetTotalAttSecMax();
    sum += a.GetTotalFatalChanceMax() + a.GetTotalFatalDamagePersentMax() + a.GetTotalSpeedMax();
    sum += a.GetTotalAdSuckingMax() + a.GetTotalApSuckingMax() + a.GetTotaldecArmorMax();
    sum += a.GetTotaldecPerArmorMax() + a.GetTotalArmorPassMax() + a.GetTotalArmorPerPassMax();
    sum += a.GetTotaldecResistMax() + a.GetTotaldecPerResistMax() + a.GetTotalResistPassMax();
    sum += a.GetTotalPerResistPassMax() + a.GetTotalCoolingMax() + a.GetTotalStrongMax();
    sum += a.GetTotalStrMax() + a.GetTotalAgiMax() + a.GetTotalIntMax() + a.GetTotalStaMax();
    sum += a.GetTotalRegenLifeMax() + a.GetTotalRegenManaMax() + a.GetTotalSearchRange();
    sum += a.GetTotalUltiOrderMax();
    return sum;
}

void BM_StatTotals(benchmark::State& state) {
    const Unit unit = Prepare();
    std::int64_t allocations = 0;
    std::int64_t questions = 0;
    ReadTotals(*unit.ability);
    for (auto _ : state) {
        const std::int64_t before = g_Allocations.load();
        benchmark::DoNotOptimize(benchsupport::Count(ReadTotals, *unit.ability));
        allocations += g_Allocations.load() - before;
        ++questions;
    }
    state.counters["allocations_per_read"] = questions ? static_cast<double>(allocations) / questions : 0.0;
    eng::testing::ResetEngine();
}
BENCHMARK(BM_StatTotals);

// For each stat, the carried buffs that answer it (a factor or an amount of their own), found before the
// count as the unit's fold index is.
using Answering = std::vector<std::vector<const NBuffInstance*>>;

// Each stat's answering buffs asked for its (factor, amount) pair inside the count, folded into the same
// bases.
[[gnu::noinline]] double FoldBuffs(const Answering& answering, const std::vector<float>& bases) {
    double sum = 0.0;
    for (std::size_t s = 0; s < answering.size(); ++s) {
        const NBuffType type = kStatBuffs[s];
        float ratio = 1.0f;
        float added = bases[s];
        for (const NBuffInstance* buff : answering[s]) {
            ratio *= buff->GetBuffMulRatio(type);
            added += buff->GetBuffValue(type);
        }
        sum += std::max(ratio, 0.0f) * added;
    }
    return sum;
}

void BM_BareFold(benchmark::State& state) {
    const Unit unit = Prepare();
    const NAbilityBase::BuffList& buffs = unit.ability->BuffInstList();
    if (buffs.size() != kBuffs) {
        state.SkipWithError("the unit carries not the buffs of the build");
    }
    Answering answering(kStatBuffs.size());
    for (std::size_t s = 0; s < kStatBuffs.size(); ++s) {
        for (const auto& buff : buffs) {
            if (buff->GetBuffMulRatio(kStatBuffs[s]) != 1.0f || buff->GetBuffValue(kStatBuffs[s]) != 0.0f) {
                answering[s].push_back(buff.get());
            }
        }
    }
    const std::vector<float> bases(kStatBuffs.size(), 1.0f);
    FoldBuffs(answering, bases);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(FoldBuffs, answering, bases));
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareFold);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(argc, argv,
                                       {{"stat_totals_vs_bare_fold", "BM_StatTotals", "BM_BareFold", 2.0}});
}
