// The console's item browser listing the whole item table (every row read, pooled rows taken in grid order,
// each row's name, key and icon written, the grid laid out) against a bare loop that reads the same rows and
// writes one plain label each, at N = 250 and 8N = 2,000 item rows.
#include "bench/common/Ratio.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/devtools/console/NCheatDlg.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kFirstItem = 100000;

struct World {
    NCheatDlg* dlg = nullptr;
    std::vector<eng::GuiLabel*> labels;
};

// The item table of that many rows, the browser and as many plain labels.
World BuildWorld(int items) {
    eng::testing::ResetEngine();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NItemData> rows(static_cast<std::size_t>(items));
    for (int i = 0; i < items; ++i) {
        NItemData& row = rows[static_cast<std::size_t>(i)];
        row.m_ItemIndex = kFirstItem + i;
        row.m_ItemGrade = 1 + i % 6;
        row.m_IconSpriteName = "icon_" + std::to_string(i % 40);
    }
    testsupport::SetTableRows(data->m_ItemDataLoad, data->m_ItemDataMap, std::move(rows),
                              &NItemData::m_ItemIndex);
    NCheatDlg::RegisterTemplate();
    World world;
    world.dlg = NObjectTemplate::Find(NCheatDlg::kPath)->Instantiate()->GetComponent<NCheatDlg>();
    eng::SceneObject* plain = eng::SceneObject::Create("Plain");
    for (int i = 0; i < items; ++i) {
        world.labels.push_back(eng::SceneObject::Create("Label", plain)->AddComponent<eng::GuiLabel>());
    }
    return world;
}

[[gnu::noinline]] std::size_t BrowseAllItems(NCheatDlg* dlg) {
    dlg->UpdateItemView(-1);
    return static_cast<std::size_t>(dlg->mItemGrid->Owner().ChildCount());
}

[[gnu::noinline]] std::size_t FillBareLabels(std::vector<eng::GuiLabel*>& labels) {
    std::size_t at = 0;
    for (const auto& [key, row] : NDataManager::sm_Instance->DATA_ITEM_MAP()) {
        labels[at++]->SetText(row->GetItemNameNS());
    }
    return at;
}

void Browse(benchmark::State& state, int items) {
    World world = BuildWorld(items);
    BrowseAllItems(world.dlg);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(BrowseAllItems, world.dlg));
    }
    eng::testing::ResetEngine();
}

void BM_CheatItemBrowser2000(benchmark::State& state) {
    Browse(state, 2000);
}
BENCHMARK(BM_CheatItemBrowser2000)->Unit(benchmark::kMicrosecond);

void BM_CheatItemBrowser250(benchmark::State& state) {
    Browse(state, 250);
}
BENCHMARK(BM_CheatItemBrowser250)->Unit(benchmark::kMicrosecond);

void BM_BareItemRows2000(benchmark::State& state) {
    World world = BuildWorld(2000);
    FillBareLabels(world.labels);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(FillBareLabels, world.labels));
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareItemRows2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"cheat_item_browser_vs_bare_rows", "BM_CheatItemBrowser2000", "BM_BareItemRows2000", 2.0},
            {"cheat_item_browser_growth_8x", "BM_CheatItemBrowser2000", "BM_CheatItemBrowser250", 12.0},
        });
}
