// A death temple ranking of hundreds of players. Applying a ranking answer as its reply does (decoded, stored
// by the death temple store, which drops missing rows and sorts by rank, and the open select screen told
// through the reply's hook, which fills the shown ranking page's pooled rows) against decoding the same
// answer alone, at N = 100 and 8N = 800 ranked players.
#include "bench/common/Ratio.h"
#include "client/data/NDataManager.h"
#include "client/data/NPvpRankPointData.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/modes/survival/NSceneSurvivalSelectRootGui.h"
#include "client/modes/survival/NSurvivalManager.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketDeathTempleRank.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace survival_rank_bench {

constexpr int kTiers = 26;

// The answer's text: players out of rank order, their league points spread over every tier.
std::string SurvivalRankAnswer(int players) {
    WebPacket::DeathTempleRankRecords::Response reply;
    reply.rank_list.emplace();
    for (int i = 0; i < players; ++i) {
        NetDeathTempleRankingInfo& rank = reply.rank_list->emplace_back().emplace();
        rank.rank = static_cast<std::uint64_t>((i * 7919) % players + 1);
        rank.user_seq = static_cast<std::uint64_t>(10000 + i);
        rank.user_exp = static_cast<std::uint32_t>(1000 + i * 7);
        rank.death_point = static_cast<std::uint32_t>((i * 37) % 2700);
        rank.master_card_index = 1001;
        rank.nick_name = "Player" + std::to_string(i);
        rank.guild_name = "Guild" + std::to_string(i % 17);
    }
    return eng::JsonCodec::Encode(reply);
}

struct World {
    NSurvivalInven* survival = nullptr;
};

// The league's 26 tiers, the store, and the select screen from its template, open on the high ranking.
World BuildWorld() {
    eng::testing::ResetEngine();
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    std::vector<NPvpRankPointData> rows(kTiers);
    for (int i = 0; i < kTiers; ++i) {
        rows[i].m_Index = i + 1;
        rows[i].m_MMRP_CutLine = 100 * i;
        rows[i].m_Tier = static_cast<Tier>(i + 1);
        rows[i].m_TierGroup = static_cast<TierGroup>(i == kTiers - 1 ? 6 : i / 5 + 1);
    }
    testsupport::SetTableRows(data->m_PvpMMRPointDataLoad, data->m_PvpRankPointDataMap, rows,
                              &NPvpRankPointData::m_Index);
    World world;
    world.survival = eng::SceneObject::Create("Survival")->AddComponent<NSurvivalInven>();
    NSurvivalManager::RegisterScene();
    NObjectTemplate::Find(NSceneSurvivalSelectRootGui::kPath)->Instantiate();
    eng::testing::RunFrames(2);
    return world;
}

[[gnu::noinline]] std::size_t DecodeSurvivalRank(const std::string& text) {
    WebPacket::DeathTempleRankRecords::Response reply;
    eng::JsonCodec::Decode(text, reply);
    return reply.rank_list ? reply.rank_list->size() : 0;
}

// What the ranking answer does: the store keeps the sorted ranking and the open page redraws from it.
[[gnu::noinline]] std::size_t ApplySurvivalRank(const std::string& text, World& world) {
    WebPacket::DeathTempleRankRecords::Response reply;
    eng::JsonCodec::Decode(text, reply);
    world.survival->OnRecv_PvpRankingLists(RankingsType::High, reply.rank_list ? &*reply.rank_list : nullptr);
    NModeReplyHooks::OnSurvivalInfoChanged.Run();
    return world.survival->RankingList(RankingsType::High).size();
}

void Decode(benchmark::State& state, int players) {
    const std::string text = SurvivalRankAnswer(players);
    DecodeSurvivalRank(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DecodeSurvivalRank, text));
    }
}

void Apply(benchmark::State& state, int players) {
    World world = BuildWorld();
    const std::string text = SurvivalRankAnswer(players);
    ApplySurvivalRank(text, world);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ApplySurvivalRank, text, world));
    }
    eng::testing::ResetEngine();
}

void BM_SurvivalRankDecode800(benchmark::State& state) {
    Decode(state, 800);
}
BENCHMARK(BM_SurvivalRankDecode800);

void BM_SurvivalRankApply800(benchmark::State& state) {
    Apply(state, 800);
}
BENCHMARK(BM_SurvivalRankApply800);

void BM_SurvivalRankApply100(benchmark::State& state) {
    Apply(state, 100);
}
BENCHMARK(BM_SurvivalRankApply100);

}  // namespace survival_rank_bench
