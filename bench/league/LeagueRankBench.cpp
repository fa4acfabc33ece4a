// A league tier ranking of hundreds of players. Applying a ranking answer as its reply does (decoded, stored
// by the league store, which drops missing rows and sorts by rank, and the open league screen told through
// the reply's hook, which fills the shown tier page's pooled rows, each drawn with its tier on the next
// frame) against decoding the same answer alone, at N = 100 and 8N = 800 ranked players.
#include "bench/common/Ratio.h"
#include "client/content/NContentHooks.h"
#include "client/data/NDataManager.h"
#include "client/data/NPvpRankPointData.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeListTemplates.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketPvpTierRank.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/support/TableRows.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kTiers = 26;

// The answer's text: players out of rank order (the server's order is not trusted), their points spread
// over every tier.
std::string TierRankAnswer(int players) {
    WebPacket::PvpTierRankRecords::Response reply;
    for (int i = 0; i < players; ++i) {
        NetPvpRankingInfo& rank = reply.rank_list.emplace_back().emplace();
        rank.rank = static_cast<std::uint64_t>((i * 7919) % players + 1);
        rank.user_seq = static_cast<std::uint64_t>(10000 + i);
        rank.user_exp = static_cast<std::uint32_t>(1000 + i * 7);
        rank.lp_point = static_cast<std::uint32_t>((i * 37) % 2700);
        rank.master_card_index = 1001;
        rank.nick_name = "Player" + std::to_string(i);
        rank.guild_name = "Guild" + std::to_string(i % 17);
    }
    return eng::JsonCodec::Encode(reply);
}

struct World {
    NChallengeInven* league = nullptr;
    NSceneChallengeRootGui* screen = nullptr;
};

// The league's 26 tiers a hundred points apart, the store, and the league screen open on the tier page.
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
    world.league = eng::SceneObject::Create("League")->AddComponent<NChallengeInven>();
    // The league screen with its ranking pages as its template holds them; it opens on the tier page.
    NChallengeListTemplates::Register();
    eng::SceneObject* root = eng::SceneObject::Create("NSceneChallengeRootGui");
    root->SetActive(false);
    world.screen = root->AddComponent<NSceneChallengeRootGui>();
    NChallengeListTemplates::AddRankPages(*root, *world.screen);
    root->SetActive(true);
    eng::testing::RunFrames(2);
    return world;
}

[[gnu::noinline]] std::size_t DecodeTierRank(const std::string& text) {
    WebPacket::PvpTierRankRecords::Response reply;
    eng::JsonCodec::Decode(text, reply);
    return reply.rank_list.size();
}

// What the tier ranking answer does: the store keeps the sorted ranking and the open page redraws from it.
[[gnu::noinline]] std::size_t ApplyTierRank(const std::string& text, World& world) {
    WebPacket::PvpTierRankRecords::Response reply;
    eng::JsonCodec::Decode(text, reply);
    world.league->OnRecv_PvpRankingLists(RankingsType::Tier, reply.rank_list);
    NModeReplyHooks::OnPvpRankingsChanged.Run();
    // The rows draw themselves on the frame after they are handed their players.
    eng::testing::RunFrames(1);
    return world.league->m_RankingDic[static_cast<std::size_t>(RankingsType::Tier)].size();
}

void Decode(benchmark::State& state, int players) {
    const std::string text = TierRankAnswer(players);
    DecodeTierRank(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DecodeTierRank, text));
    }
}

void Apply(benchmark::State& state, int players) {
    World world = BuildWorld();
    const std::string text = TierRankAnswer(players);
    ApplyTierRank(text, world);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ApplyTierRank, text, world));
    }
    eng::testing::ResetEngine();
}

void BM_LeagueRankDecode800(benchmark::State& state) {
    Decode(state, 800);
}
BENCHMARK(BM_LeagueRankDecode800);

void BM_LeagueRankApply800(benchmark::State& state) {
    Apply(state, 800);
}
BENCHMARK(BM_LeagueRankApply800);

void BM_LeagueRankApply100(benchmark::State& state) {
    Apply(state, 100);
}
BENCHMARK(BM_LeagueRankApply100);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    // The reply hooks reach the open league screen, as at the client's start.
    NContentHooks::InstallModeNet();
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"league_rank_apply_vs_decode", "BM_LeagueRankApply800", "BM_LeagueRankDecode800", 2.0},
            {"league_rank_apply_growth_8x", "BM_LeagueRankApply800", "BM_LeagueRankApply100", 12.0},
            {"survival_rank_apply_vs_decode", "BM_SurvivalRankApply800", "BM_SurvivalRankDecode800", 2.0},
            {"survival_rank_apply_growth_8x", "BM_SurvivalRankApply800", "BM_SurvivalRankApply100", 12.0},
        });
}
