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

void RecordsLookup(benchmark::State& state) {
    Tables& t = Shared();
    std::size_t at = 0;
    for (auto _ : state) {
        auto row = t.data->FindBuffData(t.keys[at]);
        benchmark::DoNotOptimize(row);
        at = at + 1 == t.keys.size() ? 0 : at + 1;
    }
}

// The same probe of a hash map holding the same shared rows, handing the row out as a shared owner (what a
// screen that keeps a row through a table reload takes).
void UnorderedMapProbe(benchmark::State& state) {
    Tables& t = Shared();
    std::size_t at = 0;
    for (auto _ : state) {
        auto found = t.plain.find(t.keys[at]);
        std::shared_ptr<const NBuffData> row = found == t.plain.end() ? nullptr : found->second;
        benchmark::DoNotOptimize(row);
        at = at + 1 == t.keys.size() ? 0 : at + 1;
    }
}

// The bare probe (a raw pointer, no owner): a lookup hands its row out the same way. The difference to the
// probe above is the owner count alone.
void UnorderedMapPointer(benchmark::State& state) {
    Tables& t = Shared();
    std::size_t at = 0;
    for (auto _ : state) {
        auto found = t.plain.find(t.keys[at]);
        const NBuffData* row = found == t.plain.end() ? nullptr : found->second.get();
        benchmark::DoNotOptimize(row);
        at = at + 1 == t.keys.size() ? 0 : at + 1;
    }
}

void BuffText(benchmark::State& state) {
    Tables& t = Shared();
    std::size_t at = 0;
    for (auto _ : state) {
        const NBuffData* row = t.plain.find(t.keys[at])->second.get();
        std::string text = row->GetBuffTypeDesc(0.0f, 0, 0, 2);
        benchmark::DoNotOptimize(text);
        at = at + 1 == t.keys.size() ? 0 : at + 1;
    }
}

// The same three numbers straight through the composite formatter.
void CompositeFormat(benchmark::State& state) {
    Tables& t = Shared();
    std::size_t at = 0;
    for (auto _ : state) {
        const NBuffData* row = t.plain.find(t.keys[at])->second.get();
        std::string text = eng::TextFormat::Format(kFormat, row->m_BuffValue * 1.1f,
                                                   row->m_BuffPersent * 1.05f, row->m_BuffTime * 1.25f);
        benchmark::DoNotOptimize(text);
        at = at + 1 == t.keys.size() ? 0 : at + 1;
    }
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
