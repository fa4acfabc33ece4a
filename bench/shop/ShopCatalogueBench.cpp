// A catalogue of thousands of products. Applying a catalogue answer as its reply does (decoded, every
// product record paired with its row and stored by product index, the real-money and mark records taken
// over and indexed by shop index) against nlohmann-json's bare parse of the same text, at N = 250 and
// 8N = 2,000 products, with a fourth as many real-money and mark records.
#include "bench/common/Ratio.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/packets/shop/WebPacketShopProductInfo.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

constexpr int kFirstProduct = 20000;

// The answer's text: every product bought a few times, every fourth one sold for real money with a mark.
std::string CatalogueAnswer(int products) {
    WebPacket::ShopProductInfoRecords::Response reply;
    const eng::DateTime start(2026, 1, 1);
    for (int i = 0; i < products; ++i) {
        NetShopInfo& info = reply.shopInfo.emplace_back();
        info.ProductId = static_cast<std::uint32_t>(kFirstProduct + i);
        info.Type = static_cast<NProductType>(i % 8);
        info.BuyCount = static_cast<std::uint16_t>(i % 5);
        info.StartCooltime = start.AddMinutes(i);
        if (i % 4 == 0) {
            NetCashProductInfo& cash = reply.cash_product_list.emplace_back();
            cash.shop_index = info.ProductId;
            cash.product_type = i % 3 == 0 ? 5 : 1;
            cash.sell_restrict = static_cast<std::uint8_t>(i % 5);
            cash.sell_restrict_cnt = 3;
            cash.use_yn = "Y";
            cash.start_date = start;
            cash.end_date = start.AddDays(30);
            cash.show_start_date = start.AddDays(-1);
            cash.show_end_date = start.AddDays(31);
            cash.price = 120.0 * (i % 7 + 1);
            NetCashProductMarkInfo& mark = reply.cash_product_mark_list.emplace_back();
            mark.shop_index = info.ProductId;
            mark.mark = static_cast<std::uint8_t>(i % 4);
        }
    }
    reply.mileage = 400;
    return eng::JsonCodec::Encode(reply);
}

// The product table holding a row for every product of the larger answer.
void BuildWorld(int products) {
    eng::testing::ResetEngine();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NProductData> rows(static_cast<std::size_t>(products));
    for (int i = 0; i < products; ++i) {
        rows[static_cast<std::size_t>(i)].m_ProductIndex = kFirstProduct + i;
        rows[static_cast<std::size_t>(i)].m_SellingState = NSellingState::Selling;
    }
    testsupport::SetTableRows(data->m_ProductDataLoad, data->m_ProductDataMap, std::move(rows),
                              &NProductData::m_ProductIndex);
    NShopInven::Instance() = NShopInven();
}

[[gnu::noinline]] std::size_t ParseCatalogue(const std::string& text) {
    return nlohmann::json::parse(text).size();
}

// What the catalogue answer does to the store.
[[gnu::noinline]] std::size_t ApplyCatalogue(const std::string& text) {
    WebPacket::ShopProductInfoRecords::Response reply;
    eng::JsonCodec::Decode(text, reply);
    NShopInven& shop = NShopInven::Instance();
    shop.ApplyShopInfo(std::move(reply.shopInfo), std::move(reply.cash_product_list),
                       std::move(reply.cash_product_mark_list));
    return shop.ProductInstMap().size() + (shop.FindCashProductInfo(kFirstProduct) ? 1 : 0);
}

void Apply(benchmark::State& state, int products) {
    BuildWorld(2000);
    const std::string text = CatalogueAnswer(products);
    ApplyCatalogue(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ApplyCatalogue, text));
    }
    NShopInven::Instance() = NShopInven();
    eng::testing::ResetEngine();
}

void BM_CatalogueBareParse2000(benchmark::State& state) {
    const std::string text = CatalogueAnswer(2000);
    ParseCatalogue(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ParseCatalogue, text));
    }
}
BENCHMARK(BM_CatalogueBareParse2000)->Unit(benchmark::kMicrosecond);

void BM_CatalogueApply2000(benchmark::State& state) {
    Apply(state, 2000);
}
BENCHMARK(BM_CatalogueApply2000)->Unit(benchmark::kMicrosecond);

void BM_CatalogueApply250(benchmark::State& state) {
    Apply(state, 250);
}
BENCHMARK(BM_CatalogueApply250)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"catalogue_apply_vs_parse", "BM_CatalogueApply2000", "BM_CatalogueBareParse2000", 2.0},
            {"catalogue_apply_growth_8x", "BM_CatalogueApply2000", "BM_CatalogueApply250", 12.0},
        });
}
