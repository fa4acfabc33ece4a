// The makeable-recipe list (NItemInven::UpdateItemCombinePossibleList) over 500 recipes whose materials are
// made by sub-recipes to depth 3, with N = 250 and 8N = 2,000 owned items, against a bare recursive walk of
// the same recipes over a prebuilt map of owned counts by material key.
#include "bench/common/Ratio.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kRecipes = 500;
constexpr int kBaseMaterials = 40;
constexpr int kItems = 250;
constexpr int kBaseIndex = 1000;
constexpr int kResultIndex = 5000;
// Stops BareMake if recipes ever form a loop; the deepest chain Build makes, 401 to 202 to 3,
// reaches only depth 2.
constexpr int kMaxDepth = 16;

using OwnedCounts = std::map<int, int>;

// Recipes 1-200 take two base materials; 201-400 a result of the first tier and a base material; 401-500
// a result of the second tier and a base material. Owned: stacks of base materials and some results.
OwnedCounts Build(int items) {
    eng::testing::ResetEngine();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NItemData> rows;
    for (int i = 0; i < kBaseMaterials; ++i) {
        NItemData row = testsupport::ItemRow(static_cast<std::uint32_t>(kBaseIndex + i), NItemType::Material,
                                             NItemUseType::Count, 999);
        // The material key equals the item index in every row, so Build can total owned counts by
        // item_index while BareMake looks them up by m_MaterialKey.
        row.m_MaterialKey = row.m_ItemIndex;
        rows.push_back(row);
    }
    for (int id = 1; id <= kRecipes; ++id) {
        NItemData row = testsupport::ItemRow(static_cast<std::uint32_t>(kResultIndex + id), NItemType::Weapon,
                                             NItemUseType::Permanent, 1);
        row.m_MaterialKey = row.m_ItemIndex;
        rows.push_back(row);
    }
    // Item rows go in before the recipes, because FindItemData below resolves against them.
    // BareMake skips a material whose item data is null, so an unresolved index would make a
    // recipe look cheaper.
    testsupport::SetItemRows(*data, std::move(rows));
    std::vector<NItemCombineData> recipes;
    for (int id = 1; id <= kRecipes; ++id) {
        NItemCombineData recipe;
        recipe.m_ItemCombineIndex = id;
        recipe.m_Activity = true;
        recipe.m_Price = 100;
        recipe.m_ItemData = data->FindItemData(kResultIndex + id);
        recipes.push_back(std::move(recipe));
    }
    for (NItemCombineData& recipe : recipes) {
        const int id = recipe.m_ItemCombineIndex;
        // made is the id of the recipe that produces the material; 0 marks a base material, which
        // can only come from stock.
        const auto add = [&](int itemIndex, int count, int made) {
            auto row = std::make_shared<NItemCombineData::NItemCombineMaterialData>();
            row->m_MaterialItemData = data->FindItemData(itemIndex);
            row->m_MaterialItemCount = count;
            row->m_MaterialCombineIndex = made;
            recipe.m_ItemCombineMaterialList.push_back(row);
        };
        if (id > 200) {
            // Keeps each sub-recipe one tier down: id 201 needs result 2 and id 400 result 1,
            // while id 401 needs result 202 and id 500 result 301.
            const int sub = id > 400 ? 200 + (id % 200) + 1 : (id % 200) + 1;
            add(kResultIndex + sub, 1, sub);
        } else {
            add(kBaseIndex + (id % kBaseMaterials), 2, 0);
        }
        // Up to recipe 200, an id divisible by 20 names the same material in both rows: recipe 20
        // asks for 2 and then 3 pieces of 1020, so the second row must see what the first took.
        add(kBaseIndex + ((id * 7) % kBaseMaterials), 3, 0);
    }
    testsupport::SetTableRows(data->m_ItemCombineDataLoad, data->m_ItemCombineDataMap, std::move(recipes),
                              &NItemCombineData::m_ItemCombineIndex);
    NItemInven& inven = NItemInven::Instance();
    inven.Clear();
    OwnedCounts owned;
    for (int i = 0; i < items; ++i) {
        auto record = std::make_shared<NItemInfo>();
        record->item_seq = static_cast<std::uint64_t>(100 + i);
        // Three in four base stacks of 1 to 4 pieces, the rest made results.
        const bool base = i % 4 != 0;
        // i = 5 gives 2 pieces of 1025, and i = 4 one of 5125. Base offsets divisible by 4 are
        // never owned, so recipe 4, which needs 1004, can't be made.
        record->item_index = static_cast<std::uint32_t>(base ? kBaseIndex + (i * 13) % kBaseMaterials
                                                             : kResultIndex + 1 + (i * 31) % kRecipes);
        record->item_count = base ? static_cast<std::uint32_t>(1 + i % 4) : 1;
        inven.AddItemInst(std::make_shared<NItemInstance>(record));
        // Stacks repeat an index, so counts are summed: 2,000 items leave only 155 keys, 30 base
        // materials and 125 results.
        owned[static_cast<int>(record->item_index)] += static_cast<int>(record->item_count);
    }
    inven.Dirty = false;
    return owned;
}

// Takes materials out of available and doesn't put them back on failure, so the caller must pass a
// copy it can discard. An empty material list counts as makeable.
bool BareMake(const NDataManager& data, const NItemCombineData& recipe, OwnedCounts& available, int depth) {
    for (const auto& row : recipe.m_ItemCombineMaterialList) {
        if (!row || !row->m_MaterialItemData) {
            continue;
        }
        int& held = available[row->m_MaterialItemData->m_MaterialKey];
        const int take = std::min(held, row->m_MaterialItemCount);
        held -= take;
        int missing = row->m_MaterialItemCount - take;
        const NItemCombineData* sub = row->m_MaterialCombineIndex > 0
                                          ? data.m_ItemCombineDataMap.Find(row->m_MaterialCombineIndex)
                                          : nullptr;
        // Each pass makes one missing piece from the same remaining stock and uses it at once, so
        // it is never added to available. One failure fails the whole recipe.
        while (missing > 0) {
            if (!sub || depth >= kMaxDepth || !BareMake(data, *sub, available, depth + 1)) {
                return false;
            }
            --missing;
        }
    }
    return true;
}

[[gnu::noinline]] void MakeableList() {
    NItemInven::Instance().UpdateItemCombinePossibleList();
    benchmark::DoNotOptimize(NItemInven::Instance().ItemCombinePossibleList.size());
}

[[gnu::noinline]] void BareWalk(const OwnedCounts& owned) {
    const NDataManager& data = *NDataManager::sm_Instance.Get();
    int makeable = 0;
    for (const auto& [index, recipe] : data.m_ItemCombineDataMap) {
        // Each recipe is judged alone against the full stock, so it needs a fresh copy; that
        // copying is part of the measured cost.
        OwnedCounts available = owned;
        makeable += BareMake(data, *recipe, available, 0) ? 1 : 0;
    }
    benchmark::DoNotOptimize(makeable);
}

void BM_MakeableList250(benchmark::State& state) {
    // Set-up stays outside the state loop and so isn't timed.
    Build(kItems);
    for (auto _ : state) {
        benchsupport::Count(MakeableList);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_MakeableList250);

void BM_MakeableList2000(benchmark::State& state) {
    Build(8 * kItems);
    for (auto _ : state) {
        benchsupport::Count(MakeableList);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_MakeableList2000);

void BM_BareWalk2000(benchmark::State& state) {
    const OwnedCounts owned = Build(8 * kItems);
    for (auto _ : state) {
        benchsupport::Count(BareWalk, owned);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareWalk2000);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    // The second goal compares 8 times the items: linear growth would give about 8 and quadratic
    // about 64, so a limit of 12 leaves room only for growth near linear.
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"makeable_list_vs_bare_walk", "BM_MakeableList2000", "BM_BareWalk2000", 2.0},
            {"makeable_list_growth_8x", "BM_MakeableList2000", "BM_MakeableList250", 12.0},
        });
}
