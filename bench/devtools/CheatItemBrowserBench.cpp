// The console's item browser listing the whole item table (every row read, pooled rows taken in grid order,
// each row's name, key and icon written, the grid laid out) against a bare loop that reads the same rows and
// writes the same name, key and icon into plain rows, each placed at its cell, at N = 250 and 8N = 2,000
// item rows.
#include "bench/common/Ratio.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/devtools/console/NCheatDlg.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kFirstItem = 100000;

// A plain row: the widgets a browser row writes, and nothing else.
struct PlainRow {
    eng::SceneObject* object = nullptr;
    eng::GuiLabel* name = nullptr;
    eng::GuiLabel* key = nullptr;
    eng::GuiSprite* icon = nullptr;
};

struct World {
    NCheatDlg* dlg = nullptr;
    std::vector<PlainRow> rows;
};

// The item table of that many rows, the browser and as many plain rows.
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
        PlainRow row;
        row.object = eng::SceneObject::Create("Row", plain);
        row.name = eng::SceneObject::Create("Name", row.object)->AddComponent<eng::GuiLabel>();
        row.key = eng::SceneObject::Create("Key", row.object)->AddComponent<eng::GuiLabel>();
        row.icon = eng::SceneObject::Create("Icon", row.object)->AddComponent<eng::GuiSprite>();
        world.rows.push_back(row);
    }
    return world;
}

[[gnu::noinline]] std::size_t BrowseAllItems(NCheatDlg* dlg) {
    dlg->UpdateItemView(-1);
    return static_cast<std::size_t>(dlg->mItemGrid->Owner().ChildCount());
}

// The row height of the browser's grid, one row a line.
constexpr float kRowHeight = 60.0f;

[[gnu::noinline]] std::size_t FillBareRows(std::vector<PlainRow>& rows) {
    std::size_t at = 0;
    for (const auto& [key, item] : NDataManager::sm_Instance->DATA_ITEM_MAP()) {
        PlainRow& row = rows[at];
        row.name->SetText(item->GetItemNameNS());
        row.key->SetText(std::to_string(item->m_ItemIndex));
        row.icon->SetAtlasName(item->GetItemAtlas() ? item->m_IconAtlasPath.value_or(std::string()) : "");
        row.icon->SetSpriteName(item->m_IconSpriteName);
        row.object->SetLocalPosition({0.0f, -kRowHeight * static_cast<float>(at), 0.0f});
        ++at;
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
    FillBareRows(world.rows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(FillBareRows, world.rows));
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
