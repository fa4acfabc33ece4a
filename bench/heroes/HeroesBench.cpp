// The hero screen's steady frames. 500 hero cards shown with nothing changing: a frame of their hooks
// against a bare loop reading the same heroes' period and road-trial values (heroes found by card_seq).
// The sale goal's benchmarks are in SellBench.cpp.
#include "bench/common/Ratio.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTesting.h"
#include "engine/testing/Testing.h"
#include "engine/text/DateTime.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kCards = 500;
const eng::DateTime kNow = *eng::DateTime::FromParts(2026, 3, 1, 12, 0, 0);

// 500 owned heroes on cards with a period label and cover and road-trial bars, on the road-trial deck at a
// fixed clock: every fifth hero a running period, every fifth (another) short of mana on today's road
// trial, the rest plain. Returns the heroes' card_seq in card order.
std::vector<std::uint64_t> BuildCards() {
    eng::testing::ResetEngine();
    eng::testing::ResetGui();
    NCardTroopInven::Clear();
    eng::DateTime::SetClock([] { return kNow.Ticks(); });
    auto* session = eng::SceneObject::Create("Session")->AddComponent<NSession>();
    session->SetServerTimeNow(kNow);
    session->SetCurrentStage(NSceneStage::SceneStage_RoadTrialDeck);
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    NCardData row;
    row.m_CardIndex = 1001;
    row.m_InitGrade = 3;
    row.m_bShow = true;
    testsupport::SetTableRows(data->m_CardDataLoad, data->m_CardDataMap, {row}, &NCardData::m_CardIndex);
    auto* store = eng::SceneObject::Create("RoadTrial")->AddComponent<NRoadTrialInven>();
    store->RoadTrialInfo.emplace().roadTrialEnterDate = kNow;
    std::vector<std::uint64_t> seqs;
    eng::SceneObject* grid = eng::SceneObject::Create("Grid");
    for (int i = 0; i < kCards; ++i) {
        NetCardInfo record(1001u);
        record.card_seq = static_cast<std::uint64_t>(10000 + i);
        record.road_trial_hp_rate = 100;
        record.road_trial_mp_rate = 100;
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        if (i % 5 == 1) {
            hero->SetPeriodTime(NItemExpireType::PeriodEnable, kNow.AddDays(3));
        } else if (i % 5 == 2) {
            hero->BaseInfo().road_trial_mp_rate = 40;
            hero->BaseInfo().SetRoadTrialEntered(kNow);
        }
        NCardTroopInven::TroopDic().TroopJoin(hero);
        seqs.push_back(record.card_seq);
        auto* card = eng::SceneObject::Create("Card", grid)->AddComponent<NUpdateCardInstInfo>();
        card->m_PeriodCover = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Cover", &card->Owner()));
        card->m_lbPeriodTime = eng::Ref<eng::GuiLabel>(
            eng::SceneObject::Create("Time", &card->Owner())->AddComponent<eng::GuiLabel>());
        card->m_HpBar = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Hp", &card->Owner())->AddComponent<eng::GuiSprite>());
        card->m_ManaBar = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("Mana", &card->Owner())->AddComponent<eng::GuiSprite>());
        card->SetCard_Inst(hero);
    }
    // The first frames start the cards and let those with nothing to watch rest.
    eng::testing::RunFrames(2);
    return seqs;
}

void TearDown() {
    eng::testing::ResetEngine();
    NCardTroopInven::Clear();
    eng::DateTime::SetClock({});
}

// The measured calls under their own names (the build's frames are their warm-up).
[[gnu::noinline]] void CardHooksFrame() {
    eng::testing::RunFrames(1);
}

void BM_CardHooksFrame(benchmark::State& state) {
    BuildCards();
    for (auto _ : state) {
        benchsupport::Count(CardHooksFrame);
    }
    TearDown();
}
BENCHMARK(BM_CardHooksFrame);

[[gnu::noinline]] void BarePeriodLoop(const std::vector<std::uint64_t>& seqs) {
    for (std::uint64_t seq : seqs) {
        const auto hero = NCardTroopInven::TroopDic().FindCardInst(seq);
        benchmark::DoNotOptimize(hero->GetPeriodSpareTimeSeconds());
        benchmark::DoNotOptimize(hero->BaseInfo().road_trial_hp_rate);
        benchmark::DoNotOptimize(hero->BaseInfo().road_trial_mp_rate);
    }
}

void BM_BarePeriodLoop(benchmark::State& state) {
    const std::vector<std::uint64_t> seqs = BuildCards();
    for (auto _ : state) {
        benchsupport::Count(BarePeriodLoop, seqs);
    }
    TearDown();
}
BENCHMARK(BM_BarePeriodLoop);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"card_hooks_frame_vs_bare_period_loop", "BM_CardHooksFrame", "BM_BarePeriodLoop", 2.00},
            {"sale_select_vs_running_total", "BM_SaleSelectOneByOne", "BM_BareSaleTotal", 2.00},
        });
}
