// Selecting 500 heroes for sale one by one on the sell panel (each add checks the gold limit and takes the
// hero's price into the running total; the count and price are drawn at the frame's end), then clearing the
// selection, against summing the same heroes' prices once.
#include "bench/common/Count.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NNumberToNumber.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTesting.h"
#include "engine/testing/Testing.h"
#include "tests/support/ItemRows.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kHeroes = 500;
constexpr int kGrades = 6;

struct SaleWorld {
    NHeroSellInfoGui* panel = nullptr;
    std::vector<std::shared_ptr<NCardInstance>> heroes;
    std::vector<std::uint64_t> seqs;
};

// Hero rows of grades 1 to 6, 500 heroes of them in the collection, the gold item's row, a player with some
// gold, and the sell panel with its count label and rolling price.
SaleWorld BuildWorld() {
    eng::testing::ResetEngine();
    eng::testing::ResetGui();
    NCardTroopInven::Clear();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NCardData> cards;
    for (int grade = 1; grade <= kGrades; ++grade) {
        NCardData card;
        card.m_CardIndex = grade;
        card.m_InitGrade = grade;
        cards.push_back(card);
    }
    testsupport::SetTableRows(data->m_CardDataLoad, data->m_CardDataMap, std::move(cards),
                              &NCardData::m_CardIndex);
    testsupport::SetItemRows(
        *data, {testsupport::ItemRow(900, NItemType::Gold, NItemUseType::Count, 2'000'000'000)});
    auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    user->SetGold(1'000'000);
    std::vector<NetCardInfo> records;
    for (int i = 0; i < kHeroes; ++i) {
        NetCardInfo record(1 + i % kGrades);
        record.card_seq = static_cast<std::uint64_t>(1000 + i);
        records.push_back(record);
    }
    NCardTroopInven::TroopDic().PlacementCard(records);
    SaleWorld world;
    world.panel = eng::SceneObject::Create("Sell")->AddComponent<NHeroSellInfoGui>();
    world.panel->m_sell_count = eng::Ref<eng::GuiLabel>(
        eng::SceneObject::Create("Count", &world.panel->Owner())->AddComponent<eng::GuiLabel>());
    auto* gold = eng::SceneObject::Create("Gold", &world.panel->Owner())->AddComponent<NNumberToNumber>();
    gold->m_Label = eng::Ref<eng::GuiLabel>(gold->Owner().AddComponent<eng::GuiLabel>());
    world.panel->m_sell_gold = eng::Ref<NNumberToNumber>(gold);
    for (const NetCardInfo& record : records) {
        world.heroes.push_back(NCardTroopInven::TroopDic().FindCardInst(record.card_seq));
        world.seqs.push_back(record.card_seq);
    }
    eng::testing::RunFrames(1);
    return world;
}

// The measured calls under their own names; the first of each benchmark is not measured. Clearing is part
// of the round (pausing the timer would cost more than the clear).
[[gnu::noinline]] std::int64_t SelectForSaleOneByOne(SaleWorld& world) {
    for (const std::shared_ptr<NCardInstance>& hero : world.heroes) {
        world.panel->AddSellHeroInfo(hero, false);
    }
    const std::int64_t total = world.panel->TotalSellPrice();
    world.panel->UnSelectedHeroListAll();
    return total;
}

void BM_SaleSelectOneByOne(benchmark::State& state) {
    SaleWorld world = BuildWorld();
    SelectForSaleOneByOne(world);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(SelectForSaleOneByOne, world));
    }
}
BENCHMARK(BM_SaleSelectOneByOne);

[[gnu::noinline]] std::int64_t BareSaleTotal(const SaleWorld& world, const NTroopDic& heroes) {
    std::int64_t total = 0;
    for (std::uint64_t seq : world.seqs) {
        const NTroopDic::CardPtr hero = heroes.FindCardInst(seq);
        total += NDataManager::GetPriceHeroSellGold(hero->GetCardGrade(), hero->GetCardEnhance());
    }
    return total;
}

void BM_BareSaleTotal(benchmark::State& state) {
    SaleWorld world = BuildWorld();
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    BareSaleTotal(world, heroes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(BareSaleTotal, world, heroes));
    }
}
BENCHMARK(BM_BareSaleTotal);

}  // namespace
