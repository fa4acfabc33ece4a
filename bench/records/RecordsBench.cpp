#include "bench/common/Ratio.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "engine/core/SceneObject.h"
#include "engine/i18n/TermStore.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextFormat.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kBuffCount = 4000;
constexpr char kFormat[] = "Deals {0} damage and {1}% more for {2} seconds";

// A buff table of a few thousand rows with ids spread like a real table's (gaps between families), and the
// same rows in a plain hash map; the keys are probed in a shuffled order.
struct Tables {
    NDataManager* data = nullptr;
    std::unordered_map<int, std::shared_ptr<const NBuffData>> plain;
    std::vector<int> keys;
};

Tables& Shared() {
    static Tables tables = [] {
        Tables t;
        eng::testing::ResetEngine();
        t.data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        auto type = std::make_shared<NBuffTypeData>();
        type->m_BuffTypeIndex = 3501;
        type->m_BuffDescType = NBuffDescType::Val_Per_Time;
        type->m_BuffTypeDesc = "BUFF_DESC_BENCH";
        type->m_LevelFactor = 0.1f;
        type->m_LevelPer = 0.05f;
        type->m_LevelTime = 0.25f;
        t.data->m_BuffTypeDataMap.Insert(3501, type);
        t.data->m_BuffTypeDataLoad = true;
        for (int i = 0; i < kBuffCount; ++i) {
            auto buff = std::make_shared<NBuffData>();
            buff->m_BuffIndex = 3001 + i * 3 + (i / 100) * 1000;
            buff->m_BuffTypeDataId = 3501;
            buff->m_BuffValue = 12.3456f + static_cast<float>(i);
            buff->m_BuffPersent = 20.0f;
            buff->m_BuffTime = 5.0f;
            t.data->m_BuffDataMap.Insert(buff->m_BuffIndex, buff);
            t.plain.emplace(buff->m_BuffIndex, buff);
            t.keys.push_back(buff->m_BuffIndex);
        }
        t.data->m_BuffDataLoad = true;
        std::mt19937 random(7);
        std::shuffle(t.keys.begin(), t.keys.end(), random);

        auto terms = std::make_shared<eng::TermSource>("bench");
        terms->AddTerm("English", "BUFF_DESC_BENCH", kFormat);
        eng::TermStore::Get().AddSource(terms);
        eng::TermStore::Get().SetCurrentLanguage("English");
        return t;
    }();
    return tables;
}

// Every benchmark's iteration is one measured pass over all the keys in the shuffled order, a call under
// its own name; the first pass of each benchmark is not measured.
template <class Pass>
void RunPasses(benchmark::State& state, Pass pass) {
    Tables& t = Shared();
    pass(t);
    for (auto _ : state) {
        benchsupport::Count(pass, t);
    }
    state.counters["keys"] = static_cast<double>(t.keys.size());
}

[[gnu::noinline]] void LookUpRecords(const Tables& t) {
    for (const int key : t.keys) {
        auto row = t.data->FindBuffData(key);
        benchmark::DoNotOptimize(row);
    }
}

void RecordsLookup(benchmark::State& state) {
    RunPasses(state, LookUpRecords);
}

// The same probe of a hash map holding the same shared rows, handing the row out as a shared owner (what a
// screen that keeps a row through a table reload takes).
[[gnu::noinline]] void ProbeSharedRows(const Tables& t) {
    for (const int key : t.keys) {
        auto found = t.plain.find(key);
        std::shared_ptr<const NBuffData> row = found == t.plain.end() ? nullptr : found->second;
        benchmark::DoNotOptimize(row);
    }
}

void UnorderedMapProbe(benchmark::State& state) {
    RunPasses(state, ProbeSharedRows);
}

// The bare probe (a raw pointer, no owner): a lookup hands its row out the same way. The difference to the
// probe above is the owner count alone.
[[gnu::noinline]] void ProbeRowPointers(const Tables& t) {
    for (const int key : t.keys) {
        auto found = t.plain.find(key);
        const NBuffData* row = found == t.plain.end() ? nullptr : found->second.get();
        benchmark::DoNotOptimize(row);
    }
}

void UnorderedMapPointer(benchmark::State& state) {
    RunPasses(state, ProbeRowPointers);
}

[[gnu::noinline]] void WriteBuffTexts(const Tables& t) {
    for (const int key : t.keys) {
        const NBuffData* row = t.plain.find(key)->second.get();
        std::string text = row->GetBuffTypeDesc(0.0f, 0, 0, 2);
        benchmark::DoNotOptimize(text);
    }
}

void BuffText(benchmark::State& state) {
    RunPasses(state, WriteBuffTexts);
}

// The same three numbers straight through the composite formatter.
[[gnu::noinline]] void FormatBuffNumbers(const Tables& t) {
    for (const int key : t.keys) {
        const NBuffData* row = t.plain.find(key)->second.get();
        std::string text = eng::TextFormat::Format(kFormat, row->m_BuffValue * 1.1f,
                                                   row->m_BuffPersent * 1.05f, row->m_BuffTime * 1.25f);
        benchmark::DoNotOptimize(text);
    }
}

void CompositeFormat(benchmark::State& state) {
    RunPasses(state, FormatBuffNumbers);
}

BENCHMARK(RecordsLookup);
BENCHMARK(UnorderedMapProbe);
BENCHMARK(UnorderedMapPointer);
BENCHMARK(BuffText);
BENCHMARK(CompositeFormat);

}  // namespace

int main(int argc, char** argv) {
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"records_lookup_vs_unordered_map", "RecordsLookup", "UnorderedMapProbe", 2.0},
         {"records_lookup_vs_bare_unordered_map_probe", "RecordsLookup", "UnorderedMapPointer", 2.0},
         {"buff_text_vs_composite_format", "BuffText", "CompositeFormat", 3.0}});
}
