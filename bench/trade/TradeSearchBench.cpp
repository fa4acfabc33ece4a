// The trade market's name search over the item table (the search dialog's one pass) at N = 500 and 8N =
// 4,000 rows, against a bare scan of the same names localised once: the search keeps its localised names
// until the table or the language changes, so a search costs a scan.
#include "bench/common/Ratio.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/items/trade/NItemTradeRules.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/ItemRows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRows = 500;
// Every seventh name holds it.
constexpr const char* kSearchText = "Blade";

using NamedRows = std::vector<std::pair<std::string, std::shared_ptr<const NItemData>>>;

// An item table of that many rows, names without translation (shown as their keys); the same names
// localised once, as the bare side reads them.
NamedRows BuildTable(int rows) {
    eng::testing::ResetEngine();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NItemData> table;
    for (int i = 0; i < rows; ++i) {
        NItemData row = testsupport::ItemRow(static_cast<std::uint32_t>(1000 + i), NItemType::Weapon,
                                             NItemUseType::Permanent);
        row.m_ItemName = (i % 7 == 0 ? "Blade of the north " : "Shield of the south ") + std::to_string(i);
        table.push_back(std::move(row));
    }
    testsupport::SetItemRows(*data, std::move(table));
    NamedRows names;
    for (const auto& [index, row] : data->DATA_ITEM_MAP()) {
        names.emplace_back(row->GetItemNameNS(), row);
    }
    // The first search localises the names; the measured ones find them kept.
    benchmark::DoNotOptimize(NItemTradeRules::SearchItemRows(kSearchText));
    return names;
}

[[gnu::noinline]] void TradeSearch() {
    benchmark::DoNotOptimize(NItemTradeRules::SearchItemRows(kSearchText));
}

[[gnu::noinline]] void BareNameScan(const NamedRows& names) {
    std::vector<std::shared_ptr<const NItemData>> found;
    for (const auto& [name, row] : names) {
        if (name.find(kSearchText) != std::string::npos) {
            found.push_back(row);
        }
    }
    benchmark::DoNotOptimize(found);
}

void BM_TradeSearch500(benchmark::State& state) {
    BuildTable(kRows);
    for (auto _ : state) {
        benchsupport::Count(TradeSearch);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_TradeSearch500);

void BM_TradeSearch4000(benchmark::State& state) {
    BuildTable(8 * kRows);
    for (auto _ : state) {
        benchsupport::Count(TradeSearch);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_TradeSearch4000);

void BM_BareNameScan4000(benchmark::State& state) {
    const NamedRows names = BuildTable(8 * kRows);
    for (auto _ : state) {
        benchsupport::Count(BareNameScan, names);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareNameScan4000);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"trade_search_vs_bare_scan", "BM_TradeSearch4000", "BM_BareNameScan4000", 2.0},
            {"trade_search_growth_8x", "BM_TradeSearch4000", "BM_TradeSearch500", 12.0},
        });
}
