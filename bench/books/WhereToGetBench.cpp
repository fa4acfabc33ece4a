// The where-to-get search for an item over N = 250 and 8N = 2,000 stage rows (every fifth gives the item),
// against a bare walk of the same stages' reward entries and a sort of the ones that give it: the search
// works out each candidate's order key once, so it costs a walk and a sort.
#include "bench/common/Ratio.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStageData.h"
#include "client/items/books/NCollectDlg.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kRows = 250;
constexpr int kOre = 5001;

NItemData* g_Ore = nullptr;

// Adventure stages of four difficulties over ten chapters, each with its reward row.
void BuildTables(int rows) {
    eng::testing::ResetEngine();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NStageData> stages;
    std::vector<NRewardData> rewards;
    for (int i = 0; i < rows; ++i) {
        NStageData stage;
        stage.m_StageIndex = 1000 + i;
        stage.m_RewardDataId = 1000 + i;
        stage.m_GameMode = NGameMode::Adventure;
        stage.m_LevelOfDifficulty = static_cast<NLevelOfDifficulty>(i % 4);
        stage.m_Chapter = 1 + (i / 4) % 10;
        stage.m_Slot = 1 + i % 9;
        stages.push_back(stage);
        NRewardData reward;
        reward.m_RewardIndex = 1000 + i;
        auto drop = std::make_shared<NRewardData::NRewardBaseItem>();
        drop->m_RewardObtain = NRewardWay::Drop;
        drop->m_RewardItem = i % 5 == 0 ? kOre : kOre + 1;
        reward.AddReward(drop);
        rewards.push_back(std::move(reward));
    }
    testsupport::SetTableRows(data->m_StageDataLoad, data->m_StageDataMap, std::move(stages),
                              &NStageData::m_StageIndex);
    testsupport::SetTableRows(data->m_RewardDataLoad, data->m_RewardDataMap, std::move(rewards),
                              &NRewardData::m_RewardIndex);
    std::vector<NItemData> items(2);
    items[0].m_ItemIndex = kOre;
    items[1].m_ItemIndex = kOre + 1;
    testsupport::SetTableRows(data->m_ItemDataLoad, data->m_ItemDataMap, std::move(items),
                              &NItemData::m_ItemIndex);
    g_Ore = data->m_ItemDataMap.Find(kOre);
    // The term store opens the saved settings at its first use: that is the program's set-up, not the
    // search's (a first counted call had paid for it).
    benchmark::DoNotOptimize(NUtil::Localize("Message_Collection_Item"));
}

[[gnu::noinline]] void WhereToGetOpen() {
    // No screen to push on: the search runs whole and the open reports that no dialog came back.
    std::string message;
    benchmark::DoNotOptimize(NCollectDlg::OpenColletDlg(g_Ore, message));
}

[[gnu::noinline]] void BareRewardWalk() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::vector<std::shared_ptr<const NStageData>> found;
    for (const auto& [index, stage] : data->DATA_STAGE_MAP()) {
        const auto reward = data->FindRewardData(stage->m_RewardDataId);
        if (!reward) {
            continue;
        }
        for (const auto& entry : reward->m_Rewards) {
            const auto* item = dynamic_cast<const NRewardData::NRewardBaseItem*>(entry.get());
            if (item && item->m_RewardItem == kOre) {
                found.push_back(stage);
                break;
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a->m_LevelOfDifficulty, a->m_Chapter, a->m_Slot, a->m_StageIndex) <
               std::tie(b->m_LevelOfDifficulty, b->m_Chapter, b->m_Slot, b->m_StageIndex);
    });
    benchmark::DoNotOptimize(found);
}

void BM_WhereToGet250(benchmark::State& state) {
    BuildTables(kRows);
    for (auto _ : state) {
        benchsupport::Count(WhereToGetOpen);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_WhereToGet250);

void BM_WhereToGet2000(benchmark::State& state) {
    BuildTables(8 * kRows);
    for (auto _ : state) {
        benchsupport::Count(WhereToGetOpen);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_WhereToGet2000);

void BM_BareRewardWalk2000(benchmark::State& state) {
    BuildTables(8 * kRows);
    for (auto _ : state) {
        benchsupport::Count(BareRewardWalk);
    }
    eng::testing::ResetEngine();
}
BENCHMARK(BM_BareRewardWalk2000);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"where_to_get_open_vs_bare_walk", "BM_WhereToGet2000", "BM_BareRewardWalk2000", 2.0},
            {"where_to_get_growth_8x", "BM_WhereToGet2000", "BM_WhereToGet250", 12.0},
            {"hero_book_rebuild_vs_bare_sort", "BM_HeroBookRebuild1000", "BM_BareHeroGroupSort1000", 2.0},
            {"hero_book_rebuild_growth_8x", "BM_HeroBookRebuild1000", "BM_HeroBookRebuild125", 12.0},
        });
}
