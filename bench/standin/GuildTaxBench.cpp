// The guild tax a request's end levies, at N = 1,000 and 100N = 100,000 guilds of the stand-in (a master
// each): a request that raised one member's gold, opened and closed as the server does (BeginRequest, the
// gold, GuildHandlers::LevyTax, EndRequest). The member's guild, the last of the list, levies no tax, so the
// request writes no purse and touches no shared state. The tax finds the member's guild through the store's
// index of members, so the request costs about the same at 100N as at N: the goal is the 100N side over the
// N side (1.0 on the wall and in instructions, some 4,700 a request). Before the index, every request that raised gold walked every guild's members: 225 times the
// cost at 100N, 0.37 ms a request at 100,000 guilds.
#include "bench/common/Count.h"
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/GuildHandlers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

// Named, so that a unity build keeps these apart from the other bench files' helpers.
namespace guild_tax_bench {
namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::GuildRecord;

struct World {
    AccountStore store;
    std::uint64_t member = 0;
};

// A store of one account, the master of the last of that many guilds; the others' masters are numbers of
// no account, as far as the tax is concerned.
std::unique_ptr<World> MadeWorld(int guilds) {
    auto made = std::make_unique<World>();
    made->store.SetUserInfo("bench-member", NetUserInfo{});
    made->member = made->store.FindBySocialId("bench-member")->userNo;
    std::vector<GuildRecord>& list = made->store.Shared().guilds.guilds;
    list.reserve(static_cast<std::size_t>(guilds));
    for (int i = 0; i < guilds; ++i) {
        GuildRecord& guild = list.emplace_back();
        guild.info.guild_seq = 1000 + static_cast<std::uint64_t>(i);
        guild.members.emplace_back().user_seq =
            i + 1 == guilds ? made->member : 10'000'000 + static_cast<std::uint64_t>(i);
    }
    made->store.Save();
    return made;
}

[[gnu::noinline]] void GoldIncome(World& world) {
    world.store.BeginRequest();
    world.store.FindByUserNo(world.member)->userInfo.gold += 10;
    testing_gameserver::GuildHandlers::LevyTax(world.store, "ItemSell");
    benchmark::DoNotOptimize(world.store.EndRequest("{}", "ItemSell"));
}

// The world after its first gold request: the first look-up after the guilds changed makes the index of
// members (some 28 instructions a member), a cost every request that changed the guilds has already paid
// many times over in copying and encoding them; the requests after it are what the goal measures.
std::unique_ptr<World> IndexedWorld(int guilds) {
    std::unique_ptr<World> made = MadeWorld(guilds);
    GoldIncome(*made);
    return made;
}

void Run(benchmark::State& state, int guilds) {
    const std::unique_ptr<World> world = IndexedWorld(guilds);
    for (auto _ : state) {
        benchsupport::Count(GoldIncome, *world);
    }
}

void BM_GoldIncome1000Guilds(benchmark::State& state) {
    Run(state, 1'000);
}
BENCHMARK(BM_GoldIncome1000Guilds);
void BM_GoldIncome100000Guilds(benchmark::State& state) {
    Run(state, 100'000);
}
BENCHMARK(BM_GoldIncome100000Guilds);

}  // namespace
}  // namespace guild_tax_bench
