// The per-frame update pass over 20 units carrying 20 buffs each, taken in its two halves. Half the buffs
// are of kinds without a per-frame step (they change stats only), against a bare loop that advances the same
// timers and tests the same expiry; half are of kinds whose update family is built, in their plain form,
// against the same buffs' timers advanced and their kinds' steps (the moves and reads each family makes)
// called directly, without the clock's pass. The kinds are read from the kind table: a family that is not
// built yet lends no kind, and a kind that adds buffs, ends itself or spawns objects on its frames is left
// out, so that every pass sees the same field. Each measured call is one second of frames, so that the
// steps that tick once a second tick once in it.
#include "bench/common/Ratio.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/realtime/units/NRealTurnAbility.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "tests/client/battle/UnitRows.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kUnits = 20;
constexpr int kBuffsPerUnit = 20;
constexpr int kFamilyKinds = kBuffsPerUnit / 2;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that nothing expires while the bench runs; the expiry is still tested every frame.
constexpr float kLifetime = 1.0e9f;
constexpr int kTypeBase = 700;
constexpr int kRowBase = 7000;

// Kinds that only change stats: no per-frame behaviour.
constexpr NBuffType kQuietKinds[] = {
    NBuffType::AD,   NBuffType::AP,    NBuffType::Armor,    NBuffType::Resist,  NBuffType::Life,
    NBuffType::Mana, NBuffType::Speed, NBuffType::Strength, NBuffType::Stamina, NBuffType::LifeRegen};

struct Field {
    std::vector<NPlayer*> units;
    std::vector<NBuffType> kinds;
    int familyKinds = 0;
};

NDataManager* Tables(const std::vector<NBuffType>& kinds) {
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    testsupport::SetUnitRows(*data);
    std::vector<NBuffTypeData> types;
    std::vector<NBuffData> rows;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        NBuffTypeData& type = types.emplace_back();
        type.m_BuffTypeIndex = kTypeBase + static_cast<int>(i);
        type.m_BuffType = kinds[i];
        type.m_BuffUse = NBuffUse::Duration;
        type.m_BuffCool = 2.0f;
        NBuffData& row = rows.emplace_back();
        row.m_BuffIndex = kRowBase + static_cast<int>(i);
        row.m_BuffTypeDataId = type.m_BuffTypeIndex;
        row.m_BuffValue = 3.0f;
        row.m_BuffPersent = 10.0f;
        row.m_BuffTime = kLifetime;
        row.m_BuffActTime = kLifetime;
    }
    testsupport::SetTableRows(data->m_BuffTypeDataLoad, data->m_BuffTypeDataMap, types,
                              &NBuffTypeData::m_BuffTypeIndex);
    testsupport::SetTableRows(data->m_BuffDataLoad, data->m_BuffDataMap, rows, &NBuffData::m_BuffIndex);
    return data;
}

NPlayer* MakeUnit(NDataManager& data, const std::vector<int>& rows) {
    eng::SceneObject* object = eng::SceneObject::Create("Unit");
    auto* unit = object->AddComponent<NPlayer>();
    auto* ability = object->AddComponent<NRealTurnAbility>();
    unit->m_Ability = ability;
    ability->m_Player = unit;
    unit->SetCardInst(std::make_shared<NCardInstance>(1001));
    NAbilityBase::BuffList buffs;
    for (const int row : rows) {
        auto buff = std::make_shared<NRealTurnBuffInstance>();
        // No caster: the ticks that would hurt or heal find nobody to ask for the amount.
        buff->InitBuffInst(ability, nullptr, nullptr, data.FindBuffData(row), nullptr, nullptr, {}, false);
        buffs.push_back(buff);
    }
    ability->SetBuffInstList(std::move(buffs));
    return unit;
}

// Whether a kind's plain form, carried among the other kinds of the field, leaves the field as it found it
// over two minutes of frames: no buff added, none ended or marked for ending (a clearing kind would strip
// the others, and the pass would then measure buffs on their way out), no object spawned. The span outlasts
// the longest period of a built step (Outrage renews its row every minute): a kind that changed the field
// later would do it while the pass runs, which walks the lists as it found them.
constexpr int kStillFrames = 7200;

bool KeepsTheFieldStill(NBuffType kind, std::vector<NBuffType> company) {
    company.push_back(kind);
    eng::testing::ResetEngine();
    NDataManager* data = Tables(company);
    std::vector<int> rows;
    for (std::size_t i = 0; i < company.size(); ++i) {
        rows.push_back(kRowBase + static_cast<int>(i));
    }
    NPlayer* unit = MakeUnit(*data, rows);
    const std::size_t objects = eng::World::Get().ObjectCount();
    for (int frame = 0; frame < kStillFrames; ++frame) {
        eng::Time::BeginFrame(kFrame);
        for (const auto& buff : unit->m_Ability->BuffInstList()) {
            if (!buff->UpdateBuff()) {
                return false;
            }
        }
    }
    const auto& buffs = unit->m_Ability->BuffInstList();
    return buffs.size() == company.size() && eng::World::Get().ObjectCount() == objects &&
           std::none_of(buffs.begin(), buffs.end(), [](const auto& buff) { return buff->ForceDelete(); });
}

// Up to ten kinds of the built update families, one family after another, each kept only when it leaves
// the field still in the company of the quiet kinds and of the kinds kept before it.
std::vector<NBuffType> ChooseFamilyKinds() {
    std::vector<std::vector<NBuffType>> byFamily(static_cast<std::size_t>(NBuffUpdateFamily::PushPullExpiry) +
                                                 1);
    const auto& rows = NBuffKindTable::Rows();
    for (std::size_t kind = 0; kind < rows.size(); ++kind) {
        if (NBuffKindTable::UpdateOf(rows[kind].update)) {
            byFamily[static_cast<std::size_t>(rows[kind].update)].push_back(static_cast<NBuffType>(kind));
        }
    }
    std::vector<NBuffType> chosen;
    for (std::size_t round = 0; chosen.size() < kFamilyKinds; ++round) {
        bool any = false;
        for (const auto& family : byFamily) {
            if (round < family.size() && chosen.size() < kFamilyKinds) {
                any = true;
                std::vector<NBuffType> company = chosen;
                // One by one: GCC 12 reads a range insert here as an out-of-bounds copy (-Warray-bounds).
                for (const NBuffType quiet : kQuietKinds) {
                    company.push_back(quiet);
                }
                if (KeepsTheFieldStill(family[round], std::move(company))) {
                    chosen.push_back(family[round]);
                }
            }
        }
        if (!any) {
            break;
        }
    }
    return chosen;
}

// The choice depends on the tables only, so it is made once per program run.
const std::vector<NBuffType>& FamilyKinds() {
    static const std::vector<NBuffType> kinds = ChooseFamilyKinds();
    return kinds;
}

Field Prepare() {
    Field field;
    field.kinds = FamilyKinds();
    field.familyKinds = static_cast<int>(field.kinds.size());
    // The quiet kinds fill the other half, and the family half too while few families are built.
    for (std::size_t i = 0; field.kinds.size() < kBuffsPerUnit; ++i) {
        field.kinds.push_back(kQuietKinds[i % std::size(kQuietKinds)]);
    }
    eng::testing::ResetEngine();
    NDataManager* data = Tables(field.kinds);
    std::vector<int> rows;
    for (int i = 0; i < kBuffsPerUnit; ++i) {
        rows.push_back(kRowBase + i);
    }
    for (int u = 0; u < kUnits; ++u) {
        field.units.push_back(MakeUnit(*data, rows));
    }
    return field;
}

// The frames of one measured call: a second of game time.
constexpr int kFramesPerCall = 60;

// Whether a buff's kind has a per-frame step.
bool Steps(const NBuffInstance& buff) {
    return NBuffKindTable::UpdateOf(NBuffKindTable::Row(buff.GetBuffType()).update) != nullptr;
}

// The field's buffs whose kinds step (or not).
std::vector<NBuffInstance*> BuffsThatStep(const Field& field, bool step) {
    std::vector<NBuffInstance*> buffs;
    for (NPlayer* unit : field.units) {
        for (const auto& buff : unit->m_Ability->BuffInstList()) {
            if (Steps(*buff) == step) {
                buffs.push_back(buff.get());
            }
        }
    }
    return buffs;
}

// The clock's pass over some of the field's buffs for a second of frames: the buffs that ended.
[[gnu::noinline]] std::int64_t UpdatePass(const std::vector<NBuffInstance*>& buffs) {
    std::int64_t ended = 0;
    for (int frame = 0; frame < kFramesPerCall; ++frame) {
        eng::Time::BeginFrame(kFrame);
        for (NBuffInstance* buff : buffs) {
            ended += buff->UpdateBuff() ? 0 : 1;
        }
    }
    return ended;
}

void RunUpdatePass(benchmark::State& state, bool step) {
    const Field field = Prepare();
    const std::vector<NBuffInstance*> buffs = BuffsThatStep(field, step);
    std::int64_t ended = UpdatePass(buffs);
    for (auto _ : state) {
        ended += benchsupport::Count(UpdatePass, buffs);
    }
    benchmark::DoNotOptimize(ended);
    state.counters["buffs"] = static_cast<double>(buffs.size());
    state.counters["family_kinds"] = field.familyKinds;
    // 0 when the field stayed as the bare loops see it.
    state.counters["ended"] = static_cast<double>(ended);
    std::string kinds;
    for (int i = 0; i < field.familyKinds; ++i) {
        kinds += (i ? "," : "") + std::string(eng::EnumName(field.kinds[static_cast<std::size_t>(i)]));
    }
    state.SetLabel(kinds);
    eng::testing::ResetEngine();
}

// The buffs without a per-frame step through the clock.
void BM_QuietBuffsPass(benchmark::State& state) {
    RunUpdatePass(state, false);
}
BENCHMARK(BM_QuietBuffsPass);

struct BareTimer {
    float procTime;
    float procTimeSec;
    float duration;
    float actDuration;
    bool active;
    bool forceDelete;
};

// The same timers advanced by the same step and tested against the same lifetimes, for a second of frames.
[[gnu::noinline]] std::int64_t AdvanceBareTimers(std::vector<BareTimer>& timers) {
    std::int64_t ended = 0;
    for (int frame = 0; frame < kFramesPerCall; ++frame) {
        eng::Time::BeginFrame(kFrame);
        const float step = eng::Time::DeltaTime();
        benchmark::DoNotOptimize(timers.data());
        for (BareTimer& timer : timers) {
            timer.procTime += step;
            timer.procTimeSec += step;
            const float life = timer.active ? timer.actDuration : timer.duration;
            ended += (timer.forceDelete || (life > 0.0f && timer.procTime >= life)) ? 1 : 0;
        }
        benchmark::ClobberMemory();
    }
    return ended;
}

// The quiet buffs' timers as a bare loop sees them.
void BM_BareTimers(benchmark::State& state) {
    const Field field = Prepare();
    std::vector<BareTimer> timers;
    for (const NBuffInstance* buff : BuffsThatStep(field, false)) {
        timers.push_back({buff->ProcTime(), buff->ProcTimeSec(), buff->Duration(), buff->ActDuration(),
                          buff->BuffActivate(), buff->ForceDelete()});
    }
    std::int64_t ended = AdvanceBareTimers(timers);
    for (auto _ : state) {
        ended += benchsupport::Count(AdvanceBareTimers, timers);
    }
    benchmark::DoNotOptimize(ended);
    state.counters["timers"] = static_cast<double>(timers.size());
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareTimers);

// The buffs whose kinds step, through the clock.
void BM_SteppingBuffsPass(benchmark::State& state) {
    RunUpdatePass(state, true);
}
BENCHMARK(BM_SteppingBuffsPass);

// A stepping buff with its kind's step and row, resolved once.
struct OwnStep {
    NRealTurnBuffInstance* buff;
    NBuffUpdateFn step;
    const NBuffKindRow* row;
};

// The stepping buffs' timers advanced and their kinds' steps called directly, for a second of frames: the
// moves and reads each family makes, without the clock's pass around them.
[[gnu::noinline]] void CallOwnSteps(const std::vector<OwnStep>& steps) {
    for (int frame = 0; frame < kFramesPerCall; ++frame) {
        eng::Time::BeginFrame(kFrame);
        const float step = eng::Time::DeltaTime();
        for (const OwnStep& own : steps) {
            own.buff->SetProcTime(own.buff->ProcTime() + step);
            own.buff->SetProcTimeSec(own.buff->ProcTimeSec() + step);
            own.step(*own.buff, *own.row);
        }
    }
}

void BM_SteppingBuffsOwnSteps(benchmark::State& state) {
    const Field field = Prepare();
    std::vector<OwnStep> steps;
    for (NBuffInstance* buff : BuffsThatStep(field, true)) {
        const NBuffKindRow& row = NBuffKindTable::Row(buff->GetBuffType());
        steps.push_back(
            {static_cast<NRealTurnBuffInstance*>(buff), NBuffKindTable::UpdateOf(row.update), &row});
    }
    CallOwnSteps(steps);
    for (auto _ : state) {
        benchsupport::Count(CallOwnSteps, steps);
    }
    state.counters["buffs"] = static_cast<double>(steps.size());
    eng::testing::ResetEngine();
}
BENCHMARK(BM_SteppingBuffsOwnSteps);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"quiet_buffs_vs_bare_timers", "BM_QuietBuffsPass", "BM_BareTimers", 3.0},
         {"stepping_buffs_vs_their_own_steps", "BM_SteppingBuffsPass", "BM_SteppingBuffsOwnSteps", 2.0}});
}
