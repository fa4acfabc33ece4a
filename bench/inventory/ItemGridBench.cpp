// The item grid's rebuild under the gear tab's filters (filter walk, new items first, ItemSort, pooled slots
// filled, grid laid out) at 100 and 800 held items, against the bare filter test and sort of the same items,
// each written into a plain row placed at its cell.
#include "bench/common/Count.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/heroes/GameSort.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kGridSmall = 100;
constexpr int kGridLarge = 800;
constexpr int kGridRows = 60;
// The grid's cells: 100 units square, six to a line.
constexpr float kCell = 100.0f;
constexpr int kPerLine = 6;

using GridItemPtr = std::shared_ptr<NItemInstance>;

// Rows of every equipment type, charms among them, and materials the gear tab leaves out.
NItemData GridRowOf(int i) {
    static constexpr NItemType kTypes[] = {
        NItemType::Weapon, NItemType::Armor,    NItemType::Gloves,   NItemType::Shose,
        NItemType::Ring,   NItemType::Necklace, NItemType::Material, NItemType::MaterialEnhance};
    NItemData row;
    row.m_ItemIndex = 1000 + i;
    row.m_ItemGrade = 1 + i % 6;
    row.m_ItemType = kTypes[i % 8];
    row.m_ItemGroup = i % 10 == 9 ? NItemGroup::Charm : NItemGroup::WeType;
    row.m_ItemUseType = row.m_ItemType == NItemType::Material ? NItemUseType::Count : NItemUseType::Permanent;
    row.m_ItemCountMax = 99;
    return row;
}

// Built afresh for every run: the program's other benchmarks reset the engine, and with it this grid.
NPanelItemInvenGui* BuildItemGrid() {
    eng::testing::ResetEngine();
    eng::SceneObject::Create("Session")->AddComponent<NSession>();
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NItemData> rows;
    for (int i = 0; i < kGridRows; ++i) {
        rows.push_back(GridRowOf(i));
    }
    testsupport::SetTableRows(data->m_ItemDataLoad, data->m_ItemDataMap, std::move(rows),
                              &NItemData::m_ItemIndex);
    eng::SceneObject* panel = eng::SceneObject::Create("ItemGrid");
    auto* grid = panel->AddComponent<NPanelItemInvenGui>();
    auto* cells = eng::SceneObject::Create("Grid", panel)->AddComponent<eng::GuiGrid>();
    cells->SetCellWidth(kCell);
    cells->SetCellHeight(kCell);
    cells->SetMaxPerLine(kPerLine);
    grid->m_Grid = eng::Ref<eng::GuiGrid>(cells);
    grid->SetFilter(NSceneItemRootGui::GearFilter, false);
    NPanelItemInvenGui::m_IsLow = true;
    return grid;
}

// The store holds `count` items in no order: grades, enhance and amplification spread, one in ten new.
void FillGridStore(int count) {
    std::vector<NetItemInfo> list;
    for (int i = 0; i < count; ++i) {
        NetItemInfo item;
        item.item_seq = 500000 + static_cast<std::uint64_t>(i);
        item.item_index = static_cast<std::uint32_t>(1000 + (i * 37) % kGridRows);
        item.item_count = 1;
        item.item_enhance_point = static_cast<std::uint32_t>((i * 13) % 300);
        item.item_amp_point = static_cast<std::uint32_t>((i * 7) % 11);
        list.push_back(item);
    }
    NItemInven::Instance().RecvItemListAll(list);
    int i = 0;
    for (const GridItemPtr& item : NItemInven::Instance().Items()) {
        item->SetNewItem(i++ % 10 == 0);
    }
}

// The measured calls under their own names; each benchmark's first call is its warm-up.
[[gnu::noinline]] std::size_t RebuildItemGrid(NPanelItemInvenGui& grid) {
    grid.UpdateItemInvenGuiBySession();
    return grid.m_UpdateItemInfoList.size();
}

// A plain row of the bare side: what a rebuilt slot of this grid holds (the bench's slots carry no widgets)
// and its place in the grid.
struct PlainRow {
    GridItemPtr item;
    bool selected = false;
    eng::SceneObject* object = nullptr;
};

std::size_t FilterAndSortBare(const std::vector<GridItemPtr>& items, std::vector<PlainRow>* rows);

std::vector<GridItemPtr> StoredItems() {
    return {NItemInven::Instance().Items().begin(), NItemInven::Instance().Items().end()};
}

void RunRebuild(benchmark::State& state, int count) {
    NPanelItemInvenGui* grid = BuildItemGrid();
    FillGridStore(count);
    if (RebuildItemGrid(*grid) != FilterAndSortBare(StoredItems(), nullptr)) {
        state.SkipWithError("the item grid shows other items than the gear tab holds");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(RebuildItemGrid, *grid));
    }
}

void BM_ItemGridRebuild100(benchmark::State& state) {
    RunRebuild(state, kGridSmall);
}
BENCHMARK(BM_ItemGridRebuild100)->Unit(benchmark::kMicrosecond);

void BM_ItemGridRebuild800(benchmark::State& state) {
    RunRebuild(state, kGridLarge);
}
BENCHMARK(BM_ItemGridRebuild800)->Unit(benchmark::kMicrosecond);

// The gear tab's test (its four types and the enhance materials the weapon filter brings, no charms) and the
// sort chain written out, new items first, each kept item then written into the next plain row, placed at
// its cell; without rows it only counts them.
[[gnu::noinline]] std::size_t FilterAndSortBare(const std::vector<GridItemPtr>& items,
                                                std::vector<PlainRow>* rows) {
    std::vector<GridItemPtr> fresh;
    std::vector<GridItemPtr> other;
    for (const GridItemPtr& item : items) {
        const NItemType type = item->GetItemType();
        const bool gear = type == NItemType::Weapon || type == NItemType::MaterialEnhance ||
                          type == NItemType::Armor || type == NItemType::Gloves || type == NItemType::Shose;
        if (gear && item->GetItemGroup() != NItemGroup::Charm) {
            (item->newItem() ? fresh : other).push_back(item);
        }
    }
    const auto before = [](const GridItemPtr& a, const GridItemPtr& b) {
        const NItemData& ra = *a->ItemData();
        const NItemData& rb = *b->ItemData();
        if (ra.m_ItemGrade != rb.m_ItemGrade) {
            return ra.m_ItemGrade > rb.m_ItemGrade;
        }
        if (a->AmpPoint() != b->AmpPoint()) {
            return a->AmpPoint() > b->AmpPoint();
        }
        if (a->AwakenCount() != b->AwakenCount()) {
            return a->AwakenCount() > b->AwakenCount();
        }
        if (a->GetItemEnhance() != b->GetItemEnhance()) {
            return a->GetItemEnhance() > b->GetItemEnhance();
        }
        return ra.m_ItemIndex > rb.m_ItemIndex;
    };
    std::stable_sort(fresh.begin(), fresh.end(), before);
    std::stable_sort(other.begin(), other.end(), before);
    if (rows) {
        std::size_t at = 0;
        for (const auto* part : {&fresh, &other}) {
            for (const GridItemPtr& item : *part) {
                PlainRow& row = (*rows)[at];
                row.item = item;
                row.selected = false;
                row.object->SetLocalPosition({kCell * static_cast<float>(at % kPerLine),
                                              -kCell * static_cast<float>(at / kPerLine), 0.0f});
                ++at;
            }
        }
    }
    return fresh.size() + other.size();
}

void BM_ItemGridBareSort800(benchmark::State& state) {
    BuildItemGrid();
    FillGridStore(kGridLarge);
    const std::vector<GridItemPtr> items = StoredItems();
    std::vector<PlainRow> rows(items.size());
    eng::SceneObject* plain = eng::SceneObject::Create("PlainRows");
    for (PlainRow& row : rows) {
        row.object = eng::SceneObject::Create("Row", plain);
    }
    if (items.size() != kGridLarge || FilterAndSortBare(items, &rows) == 0) {
        state.SkipWithError("the item store holds not the items of the build");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(FilterAndSortBare, items, &rows));
    }
}
BENCHMARK(BM_ItemGridBareSort800)->Unit(benchmark::kMicrosecond);

}  // namespace
