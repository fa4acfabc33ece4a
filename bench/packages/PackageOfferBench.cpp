// Targeted offers at thousands of rows. A scene-stage change's offer evaluation (the package store's
// Effective_CRMDatas for the plain trigger: the offers indexed by condition, each offer's conditions, its
// entries' marks cached for the day, their sale state in the catalogue and the chance draw) against a bare
// pass over the same rows testing the same conditions, marks read once into a set, sale states and draws,
// at N = 40 offers of 3 entries over 250 products and 8N = 320 offers over 2,000 products.
#include "bench/common/Ratio.h"
#include "client/data/NCRMProductData.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "engine/text/EnumTable.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include <unistd.h>

namespace {

using Type = NCRMProductData::CONDITION_TYPE;
constexpr int kFirstProduct = 30000;
constexpr int kFirstOffer = 1;

// The kinds of condition the offers carry, in turn: scene-change offers (none, a depth range) and trigger
// offers of every kind.
const Type kKinds[] = {Type::None,           Type::StageClearIndex, Type::Touch_Item,
                       Type::ShortOfWealth,  Type::From_Lottery,    Type::Lose_Game,
                       Type::OpenItemAwaken, Type::StageClearIndex};

// The product table, a catalogue that bought every fifth product, the offer table of that many offers, and
// a tenth of the products marked for today.
void BuildWorld(int offers, int products) {
    eng::testing::ResetEngine();
    NShopPackageInven::Instance() = NShopPackageInven();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NProductData> rows(static_cast<std::size_t>(products));
    std::vector<NetShopInfo> catalogue;
    for (int i = 0; i < products; ++i) {
        NProductData& row = rows[static_cast<std::size_t>(i)];
        row.m_ProductIndex = kFirstProduct + i;
        row.m_SellingState = NSellingState::Selling;
        row.m_maxBuy = i % 3 == 0 ? 1 : 0;
        if (i % 5 == 0) {
            NetShopInfo& info = catalogue.emplace_back();
            info.ProductId = static_cast<std::uint32_t>(row.m_ProductIndex);
            info.BuyCount = 1;
        }
        const std::string key = "CRM_VIEW_TIME_PRODUCT_" + std::to_string(row.m_ProductIndex);
        if (i % 10 == 7) {
            eng::Settings::Main().SetString(key, eng::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"));
        } else {
            eng::Settings::Main().DeleteKey(key);
        }
    }
    testsupport::SetTableRows(data->m_ProductDataLoad, data->m_ProductDataMap, std::move(rows),
                              &NProductData::m_ProductIndex);
    NShopInven::Instance() = NShopInven();
    NShopInven::Instance().ApplyShopInfo(std::move(catalogue), {}, {});
    NShopInven::Instance().DirtyFlag = false;
    data->m_CRMProductDataMap.Clear();
    for (int i = 0; i < offers; ++i) {
        auto offer = std::make_shared<NCRMProductData>();
        offer->m_DataId = kFirstOffer + i;
        offer->m_ShowGroupId = i % 4 == 0 ? 0 : 1 + i % 13;
        const Type kind = kKinds[static_cast<std::size_t>(i) % std::size(kKinds)];
        if (kind != Type::None) {
            auto condition = std::make_shared<NCRMProductData::CRMCondition>();
            condition->condition = kind;
            condition->condition_param = kind == Type::StageClearIndex
                                             ? std::vector<std::string>{"0", "50"}
                                             : std::vector<std::string>{"1", "Weapon"};
            offer->m_ShowConditions.push_back(std::move(condition));
        }
        for (int e = 0; e < 3; ++e) {
            auto detail = std::make_shared<NCRMProductData::NCRMProductDetail>();
            detail->m_ProductId = kFirstProduct + (i * 7 + e * 31) % products;
            detail->m_GuiPath = "bundle/gui/shopPackage/NPackageCrmGui.prefab";
            detail->m_ShowChance = 0.3f;
            offer->m_Details.push_back(std::move(detail));
        }
        const int id = offer->m_DataId;
        data->m_CRMProductDataMap.Insert(id, std::move(offer));
    }
    data->m_CRMProductDataLoad = true;
    NDataManager::sm_LoadedComplete = true;
}

// The day's marks, read once.
struct DayMarks {
    std::unordered_set<int> groups;
    std::unordered_set<int> products;
};

DayMarks ReadMarks() {
    DayMarks marks;
    for (const auto& [id, offer] : NDataManager::sm_Instance->DATA_CRM_PRODUCT_MAP()) {
        if (offer->m_ShowGroupId >= 1 && NCRMProductData::IsMarkedToday(offer->WatchTodayKey())) {
            marks.groups.insert(offer->m_ShowGroupId);
        }
        for (const auto& detail : offer->m_Details) {
            if (NCRMProductData::IsMarkedToday(NCRMProductData::WatchTodayKey(detail.get()))) {
                marks.products.insert(detail->m_ProductId);
            }
        }
    }
    return marks;
}

// The bare pass: every row's scene and conditions for a scene change, then its entries' marks, sale state
// and draw, as plainly as they can be written.
[[gnu::noinline]] std::size_t BarePass(const DayMarks& marks) {
    const NShopInven& shop = NShopInven::Instance();
    NDataManager& data = *NDataManager::sm_Instance;
    std::size_t shown = 0;
    for (const auto& [id, offer] : data.DATA_CRM_PRODUCT_MAP()) {
        if (!offer->ShowScene(NSceneStage::SceneStage_Lobby)) {
            continue;
        }
        bool passes = offer->m_ShowConditions.empty();
        for (const auto& condition : offer->m_ShowConditions) {
            if (condition->condition == Type::StageClearIndex) {
                const NUserInstance* user = NUserInstance::sm_Instance.Get();
                const int depth = user ? user->GetStageDepth(NStageDepth::Adventure) : 0;
                passes = depth >= std::stoi(condition->condition_param[0]) &&
                         depth <= std::stoi(condition->condition_param[1]);
                break;
            }
        }
        if (!passes || marks.groups.count(offer->m_ShowGroupId) != 0) {
            continue;
        }
        bool eligible = false;
        for (const auto& detail : offer->m_Details) {
            if (marks.products.count(detail->m_ProductId) != 0 ||
                shop.FindCashProductInfo(detail->m_ProductId)) {
                continue;
            }
            const auto held = shop.FindProductInst(detail->m_ProductId);
            const NProductData* row =
                held ? held->ProductData().get() : data.FindProductData(detail->m_ProductId).get();
            if (!row || (held && row->m_maxBuy > 0 && held->BaseInfo().BuyCount >= row->m_maxBuy)) {
                continue;
            }
            eligible = true;
            if (eng::Random::Value() <= detail->m_ShowChance) {
                break;
            }
        }
        shown += eligible ? 1 : 0;
    }
    return shown;
}

[[gnu::noinline]] std::size_t StageChange() {
    const auto offers =
        NShopPackageInven::Instance().Effective_CRMDatas(NSceneStage::SceneStage_Lobby, Type::None, {});
    return offers ? offers->size() : 0;
}

void Evaluate(benchmark::State& state, int offers, int products) {
    BuildWorld(offers, products);
    StageChange();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(StageChange));
    }
    NShopPackageInven::Instance() = NShopPackageInven();
    NShopInven::Instance() = NShopInven();
    NDataManager::sm_LoadedComplete = false;
    eng::testing::ResetEngine();
}

void BM_OfferStageChange320(benchmark::State& state) {
    Evaluate(state, 320, 2000);
}
BENCHMARK(BM_OfferStageChange320)->Unit(benchmark::kMicrosecond);

void BM_OfferStageChange40(benchmark::State& state) {
    Evaluate(state, 40, 250);
}
BENCHMARK(BM_OfferStageChange40)->Unit(benchmark::kMicrosecond);

void BM_OfferBareEval320(benchmark::State& state) {
    BuildWorld(320, 2000);
    const DayMarks marks = ReadMarks();
    BarePass(marks);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(BarePass, marks));
    }
    NShopInven::Instance() = NShopInven();
    NDataManager::sm_LoadedComplete = false;
    eng::testing::ResetEngine();
}
BENCHMARK(BM_OfferBareEval320)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    // The marks are settings: they go to a store of the run's own, never the player's.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-packages-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    eng::Settings::SetPath((folder / "prefs.db").string());
    const int result = benchsupport::RunWithRatios(
        argc, argv,
        {
            {"crm_stage_change_vs_bare_eval", "BM_OfferStageChange320", "BM_OfferBareEval320", 2.0},
            {"crm_stage_change_growth_8x", "BM_OfferStageChange320", "BM_OfferStageChange40", 12.0},
        });
    eng::Settings::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
