// A raid ranking of every player who hit the boss. Applying a ranking answer (decoded, stored on the boss
// row, sorted there and filled into the open ranking list's rows) against decoding the same answer alone,
// at N = 100 and 8N = 800 ranked players.
#include "bench/common/Ratio.h"
#include "client/modes/raid/NRaidManager.h"
#include "client/modes/raid/NRaidRankGui.h"
#include "client/modes/raid/NUpdateRaidBossInfo.h"
#include "client/net/packets/modes/WebPacketRaidRank.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The answer's text: players in the server's rank order, their damage in no particular order.
std::string RankAnswer(int players) {
    WebPacket::RaidRankRecords::Response reply;
    for (int i = 0; i < players; ++i) {
        RaidRankingInfo& rank = reply.raidRankList.emplace_back();
        rank.rank = static_cast<std::uint64_t>(i + 1);
        rank.user_seq = static_cast<std::uint64_t>(10000 + i);
        rank.user_exp = static_cast<std::uint32_t>(1000 + i * 7);
        rank.damage = static_cast<std::uint64_t>((i * 7919) % 100003);
        rank.master_card_index = 1001;
        rank.nick_name = "Player" + std::to_string(i);
        rank.guild_name = "Guild" + std::to_string(i % 17);
    }
    return eng::JsonCodec::Encode(reply);
}

struct World {
    NRaidRankGui* list = nullptr;
    NUpdateRaidBossInfo* row = nullptr;
};

World BuildWorld() {
    eng::testing::ResetEngine();
    World world;
    // The list as the raid scene builds it: the ranking row template on a grid.
    NRaidManager::RegisterScene();
    world.list = eng::SceneObject::Create("RaidRank")->AddComponent<NRaidRankGui>();
    world.list->mGrid = eng::Ref<eng::GuiGrid>(
        eng::SceneObject::Create("Grid", &world.list->Owner())->AddComponent<eng::GuiGrid>());
    world.list->mChildPrefab = NObjectTemplate{NRaidRankGui::kRowPath, "UI"};
    world.row = eng::SceneObject::Create("BossRow")->AddComponent<NUpdateRaidBossInfo>();
    return world;
}

[[gnu::noinline]] std::size_t DecodeRank(const std::string& text) {
    WebPacket::RaidRankRecords::Response reply;
    eng::JsonCodec::Decode(text, reply);
    return reply.raidRankList.size();
}

// What the ranking answer does with the open list: the row keeps the ranking, which is sorted where it is
// kept and shown.
[[gnu::noinline]] std::size_t ApplyRank(const std::string& text, World& world) {
    WebPacket::RaidRankRecords::Response reply;
    eng::JsonCodec::Decode(text, reply);
    world.row->RankList = std::move(reply.raidRankList);
    world.list->InitRaidRankList(*world.row->RankList);
    return world.list->Rows().size();
}

void Decode(benchmark::State& state, int players) {
    const std::string text = RankAnswer(players);
    DecodeRank(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DecodeRank, text));
    }
}

void Apply(benchmark::State& state, int players) {
    World world = BuildWorld();
    const std::string text = RankAnswer(players);
    ApplyRank(text, world);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ApplyRank, text, world));
    }
    eng::testing::ResetEngine();
}

void BM_RaidRankDecode800(benchmark::State& state) {
    Decode(state, 800);
}
BENCHMARK(BM_RaidRankDecode800);

void BM_RaidRankApply800(benchmark::State& state) {
    Apply(state, 800);
}
BENCHMARK(BM_RaidRankApply800);

void BM_RaidRankApply100(benchmark::State& state) {
    Apply(state, 100);
}
BENCHMARK(BM_RaidRankApply100);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"raid_rank_apply_vs_decode", "BM_RaidRankApply800", "BM_RaidRankDecode800", 2.0},
            {"raid_rank_apply_growth_8x", "BM_RaidRankApply800", "BM_RaidRankApply100", 12.0},
        });
}
