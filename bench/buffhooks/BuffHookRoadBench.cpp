// A skill hit along the whole damage road (the skill's apply: the damage computation with the caster's
// outgoing and ratio walks and the target's incoming walk, then the dealt hit with the caster's after-hit
// walk and the target's after-damage walk) between two units carrying 20 buffs each, of kinds whose hooks
// do nothing, against a bare loop making the same 6 x 20 chained virtual hook calls over plain lists
// without snapshots, without the current-buff bookkeeping and without the skips. And the same for an
// explosion reaching 10 such units, against ten bare loops. The six walks alone are measured beside them.
#include "bench/common/Ratio.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/realtime/units/NRealTurnAbility.h"
#include "client/battle/realtime/units/NRealTurnPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NSkillInstance.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kBuffsPerUnit = 20;
constexpr int kTargets = 10;
constexpr int kTypeBase = 800;
constexpr int kRowBase = 8000;
constexpr std::int64_t kLife = 1'000'000'000;

// Kinds that only change stats: their hooks hand their inputs on.
constexpr NBuffType kQuietKinds[] = {
    NBuffType::AD,   NBuffType::AP,    NBuffType::Armor,    NBuffType::Resist,  NBuffType::Life,
    NBuffType::Mana, NBuffType::Speed, NBuffType::Strength, NBuffType::Stamina, NBuffType::LifeRegen};

NDataManager* Tables() {
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    testsupport::SetUnitRows(*data);
    std::vector<NBuffTypeData> types;
    std::vector<NBuffData> rows;
    for (int i = 0; i < kBuffsPerUnit; ++i) {
        NBuffTypeData& type = types.emplace_back();
        type.m_BuffTypeIndex = kTypeBase + i;
        type.m_BuffType = kQuietKinds[static_cast<std::size_t>(i) % std::size(kQuietKinds)];
        type.m_BuffUse = NBuffUse::Duration;
        NBuffData& row = rows.emplace_back();
        row.m_BuffIndex = kRowBase + i;
        row.m_BuffTypeDataId = type.m_BuffTypeIndex;
        row.m_BuffValue = 1.0f;
        row.m_BuffTime = 1.0e9f;
    }
    testsupport::SetTableRows(data->m_BuffTypeDataLoad, data->m_BuffTypeDataMap, types,
                              &NBuffTypeData::m_BuffTypeIndex);
    testsupport::SetTableRows(data->m_BuffDataLoad, data->m_BuffDataMap, rows, &NBuffData::m_BuffIndex);
    return data;
}

NRealTurnPlayer* MakeUnit(NDataManager& data, NTeamFlag team) {
    eng::SceneObject* object = eng::SceneObject::Create("Unit");
    auto* unit = object->AddComponent<NRealTurnPlayer>();
    auto* ability = object->AddComponent<NRealTurnAbility>();
    unit->m_Ability = ability;
    unit->m_SkillInven = object->AddComponent<NSkillInven>();
    ability->m_Player = unit;
    unit->SetCardInst(std::make_shared<NCardInstance>(1001));
    unit->SetTeamFlag(team);
    unit->SetAttribute(NAttribute::Fire);
    ability->SetForceHpMax(kLife);
    ability->SetHp(kLife);
    NAbilityBase::BuffList buffs;
    for (int i = 0; i < kBuffsPerUnit; ++i) {
        auto buff = std::make_shared<NRealTurnBuffInstance>();
        buff->InitBuffInst(ability, unit, unit, data.FindBuffData(kRowBase + i), nullptr, nullptr, {}, false);
        buffs.push_back(buff);
    }
    ability->SetBuffInstList(std::move(buffs));
    return unit;
}

struct Field {
    NRealTurnPlayer* caster = nullptr;
    std::vector<NRealTurnPlayer*> targets;
    std::shared_ptr<NSkillInstance> skill;
};

Field Prepare() {
    eng::testing::ResetEngine();
    NDataManager* data = Tables();
    Field field;
    field.caster = MakeUnit(*data, NTeamFlag::User);
    for (int i = 0; i < kTargets; ++i) {
        field.targets.push_back(MakeUnit(*data, NTeamFlag::Enemy));
    }
    auto row = std::make_shared<NSkillData>();
    row->m_SkillType = NSkillType::Use;
    row->m_DamageType = NDamageType::Ad;
    row->m_Damage = 100;
    field.skill = std::make_shared<NSkillInstance>(std::move(row));
    field.skill->m_SkillLevel = 1;
    return field;
}

// The skill's apply on each of the first `count` targets; their life is put back after each hit. The
// measured call, under its own name: the damage dealt.
[[gnu::noinline]] std::int64_t ApplyRoadHits(const Field& field, int count) {
    std::int64_t dealt = 0;
    for (int i = 0; i < count; ++i) {
        NRealTurnPlayer* target = field.targets[static_cast<std::size_t>(i)];
        field.caster->ApplySkill(target, field.skill, eng::Vector3{0.0f}, nullptr, nullptr);
        dealt += kLife - target->m_Ability->Hp();
        target->m_Ability->SetHp(kLife);
    }
    return dealt;
}

// Each benchmark's first call is not measured.
void RoadHits(benchmark::State& state, int count) {
    const Field field = Prepare();
    ApplyRoadHits(field, count);
    std::int64_t dealt = 0;
    for (auto _ : state) {
        dealt += benchsupport::Count(ApplyRoadHits, field, count);
    }
    benchmark::DoNotOptimize(dealt);
    state.counters["dealt_per_hit"] =
        static_cast<double>(dealt) /
        static_cast<double>(state.iterations() * static_cast<std::int64_t>(count));
    eng::testing::ResetEngine();
}

// The buff lists of the caster and of each target, as plain vectors.
struct BareLists {
    std::vector<NBuffInstance*> caster;
    std::vector<std::vector<NBuffInstance*>> targets;
};

// The six walks of one hit as plain loops over the two lists: the same virtual hooks, chained the same way.
[[gnu::noinline]] std::int64_t DispatchBareHits(const Field& field, const BareLists& lists, int count) {
    const std::vector<NBuffInstance*>& caster = lists.caster;
    NPlayer* attacker = field.caster;
    std::int64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        NPlayer* target = field.targets[static_cast<std::size_t>(i)];
        const std::vector<NBuffInstance*>& hit = lists.targets[static_cast<std::size_t>(i)];
        benchmark::DoNotOptimize(caster.data());
        benchmark::DoNotOptimize(hit.data());
        int ad = 99;
        int ap = 0;
        NVitalDealType deal = NVitalDealType::AdDamage;
        for (NBuffInstance* buff : caster) {
            const int inAd = ad;
            const int inAp = ap;
            const NVitalDealType inDeal = deal;
            buff->OnBuffNotify_TryDamage(target, field.skill, inAd, inAp, inDeal, nullptr, nullptr, ad, ap,
                                         deal);
        }
        for (const bool advantageous : {true, false}) {
            float ratio = 0.0f;
            for (NBuffInstance* buff : caster) {
                const float running = ratio;
                buff->OnBuffNotify_AttributeRatio(advantageous, running, ratio);
            }
            sum += static_cast<std::int64_t>(ratio);
        }
        for (NBuffInstance* buff : hit) {
            const int inAd = ad;
            const int inAp = ap;
            const NVitalDealType inDeal = deal;
            buff->OnBuffNotify_TryOnHitDamage(attacker, field.skill, inAd, inAp, inDeal, nullptr, nullptr, ad,
                                              ap, deal);
        }
        for (NBuffInstance* buff : caster) {
            buff->OnBuffNotify_HitDamage(ad, ap, target, field.skill, nullptr, nullptr);
        }
        for (NBuffInstance* buff : hit) {
            buff->OnBuffNotify_OnHitDamage(ad, ap, attacker, field.skill, nullptr, nullptr);
        }
        sum += ad + ap;
    }
    return sum;
}

void BareHits(benchmark::State& state, int count) {
    const Field field = Prepare();
    const auto plain = [](const NPlayer* unit) {
        std::vector<NBuffInstance*> list;
        for (const auto& buff : unit->m_Ability->BuffInstList()) {
            list.push_back(buff.get());
        }
        return list;
    };
    BareLists lists;
    lists.caster = plain(field.caster);
    for (const NRealTurnPlayer* target : field.targets) {
        lists.targets.push_back(plain(target));
    }
    std::int64_t sum = DispatchBareHits(field, lists, count);
    for (auto _ : state) {
        sum += benchsupport::Count(DispatchBareHits, field, lists, count);
    }
    benchmark::DoNotOptimize(sum);
    eng::testing::ResetEngine();
}

// The road's six walks alone, through the units' fan-outs (snapshots, skips, the current buff), without
// the road's stat reads: what the frame itself adds to the bare calls.
void BM_HitWalks(benchmark::State& state) {
    const Field field = Prepare();
    NAbilityBase& caster = *field.caster->m_Ability;
    NRealTurnPlayer* target = field.targets.front();
    NAbilityBase& hit = *target->m_Ability;
    std::int64_t sum = 0;
    for (auto _ : state) {
        int ad = 0;
        int ap = 0;
        NVitalDealType deal = NVitalDealType::None;
        caster.OnBuffNotify_TryDamage(target, field.skill, 99, 0, NVitalDealType::AdDamage, nullptr, nullptr,
                                      ad, ap, deal, false);
        const float ratios =
            caster.OnBuffNotify_AttributeRatio(true) + caster.OnBuffNotify_AttributeRatio(false);
        hit.OnBuffNotify_TryOnHitDamage(field.caster, field.skill, ad, ap, deal, ad, ap, deal);
        caster.OnBuffNotify_HitDamage(ad, ap, target, field.skill);
        hit.OnBuffNotify_OnHitDamage(ad, ap, field.caster, field.skill);
        sum += ad + ap + static_cast<std::int64_t>(ratios);
    }
    benchmark::DoNotOptimize(sum);
    eng::testing::ResetEngine();
}
BENCHMARK(BM_HitWalks);

void BM_HitRoad(benchmark::State& state) {
    RoadHits(state, 1);
}
BENCHMARK(BM_HitRoad);

void BM_HitBareDispatch(benchmark::State& state) {
    BareHits(state, 1);
}
BENCHMARK(BM_HitBareDispatch);

void BM_ExplosionRoad(benchmark::State& state) {
    RoadHits(state, kTargets);
}
BENCHMARK(BM_ExplosionRoad);

void BM_ExplosionBareDispatch(benchmark::State& state) {
    BareHits(state, kTargets);
}
BENCHMARK(BM_ExplosionBareDispatch);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"hit_road_vs_bare_dispatch", "BM_HitRoad", "BM_HitBareDispatch", 2.0},
         {"explosion_road_vs_bare_dispatch", "BM_ExplosionRoad", "BM_ExplosionBareDispatch", 2.0}});
}
