// A full item list answer of 5,000 items decoded and applied to the inventory as its family does, against
// decoding it alone.
#include "bench/common/Count.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInven.h"
#include "client/net/packets/items/WebPacketItemListAll.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Times the same 5,000-item reply on two paths, so the gap between them is the cost of putting
// items into the inventory. Both paths read one JSON text that is encoded once and then shared.
// The apply path first resets the engine and installs the item rows the reply refers to, while the
// decode path needs neither.
constexpr int kItems = 5000;
constexpr int kRows = 50;

const std::string& ItemListJson() {
    static const std::string text = [] {
        WebPacket::ItemListAllRecords::Response reply;
        for (int i = 0; i < kItems; ++i) {
            NetItemInfo item;
            // Every sequence is distinct and too large for 32 bits, running from 100000000000 to
            // 100000004999.
            item.item_seq = 100000000000ull + static_cast<std::uint64_t>(i);
            // Must stay within the indexes ItemRows makes, 1000 to 1049: item 73 gets 1000 + 23 =
            // 1023.
            item.item_index = static_cast<std::uint32_t>(1000 + i % kRows);
            item.item_count = static_cast<std::uint32_t>(1 + i % 20);
            item.item_enhance_point = static_cast<std::uint32_t>(i % 300);
            item.item_amp_point = static_cast<std::uint32_t>(i % 11);
            // The remainder peaks at 199, so it fits the 8-bit cast unchanged.
            item.item_rand_amp = static_cast<std::uint8_t>(i % 200);
            // One item in four, 1,250 in all, carries a single buff; item 8 gets 3000 + 1 = 3001.
            // The rest leave the field as constructed.
            if (i % 4 == 0) {
                item.buffs = std::vector<NetItemBuffInfo>{{static_cast<std::uint32_t>(3000 + i % 7)}};
            }
            reply.item_inven_list.push_back(item);
        }
        return eng::JsonCodec::Encode(reply);
    }();
    return text;
}

// Made afresh for every run: the program's other benchmarks reset the engine, and with it these rows.
void ItemRows() {
    eng::testing::ResetEngine();
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NItemData> rows(kRows);
    for (int i = 0; i < kRows; ++i) {
        rows[static_cast<std::size_t>(i)].m_ItemIndex = 1000 + i;
        rows[static_cast<std::size_t>(i)].m_ItemGrade = 1 + i % 6;
        // Odd rows are weapons and even ones materials. As kRows is even, an item's position in
        // the reply has the same parity as its row, so half the items are weapons.
        rows[static_cast<std::size_t>(i)].m_ItemType = i % 2 ? NItemType::Weapon : NItemType::Material;
        rows[static_cast<std::size_t>(i)].m_ItemUseType =
            i % 2 ? NItemUseType::Permanent : NItemUseType::Count;
        rows[static_cast<std::size_t>(i)].m_ItemCountMax = 99;
    }
    testsupport::SetTableRows(data->m_ItemDataLoad, data->m_ItemDataMap, std::move(rows),
                              &NItemData::m_ItemIndex);
}

// The measured calls under their own names; the first call of each benchmark writes the reply's text and is
// not measured.
[[gnu::noinline]] std::size_t DecodeAndApplyItems() {
    // A fresh reply for each call, so building and freeing it is timed here just as in
    // DecodeItems.
    WebPacket::ItemListAllRecords::Response reply;
    eng::JsonCodec::Decode(ItemListJson(), reply);
    NItemInven::Instance().RecvItemListAll(reply.item_inven_list);
    return NItemInven::Instance().ItemCount();
}

void BM_ItemListDecodeAndApply(benchmark::State& state) {
    ItemRows();
    // Checks the count before timing. This pass also fills the store, so the timed passes apply
    // the list to an inventory that already received it.
    if (DecodeAndApplyItems() != kItems) {
        state.SkipWithError("the inventory holds not every item of the reply");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DecodeAndApplyItems));
    }
    // The store is reached through a shared instance, so its items would otherwise outlast this
    // benchmark.
    NItemInven::Instance().Clear();
}
// The ratio table in InventoryBench.cpp finds this benchmark by its name as text, so rename both
// together.
BENCHMARK(BM_ItemListDecodeAndApply)->Unit(benchmark::kMillisecond);

[[gnu::noinline]] std::size_t DecodeItems() {
    WebPacket::ItemListAllRecords::Response reply;
    eng::JsonCodec::Decode(ItemListJson(), reply);
    return reply.item_inven_list.size();
}

void BM_ItemListDecode(benchmark::State& state) {
    DecodeItems();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DecodeItems));
    }
}
BENCHMARK(BM_ItemListDecode)->Unit(benchmark::kMillisecond);

}  // namespace
