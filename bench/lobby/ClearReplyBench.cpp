// An adventure clear answer with 200 rewards, decoded and applied as its family does, against a bare parse
// of the same text.
#include "bench/common/Count.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NResultGameData.h"
#include "client/net/packets/adventure/WebPacketAdventureClear.h"
#include "client/net/packets/modes/NModeReply.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/SceneObject.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

// Sets the full handling of a clear reply against a plain JSON parse of the same cached text. The
// apply side decodes into a typed packet, fills a result record from it, applies the rewards and
// reads the gold back. The bare side only builds a nlohmann document and drops it.
constexpr int kRewards = 200;

const std::string& ClearJson() {
    static const std::string text = [] {
        WebPacket::AdventureClearRecords::Response reply;
        reply.adv_progress = 42;
        reply.charge_point = 17;
        // The apply side reads straight through this optional, so the text has to carry a game
        // result.
        NetGameResultInfo& result = reply.game_result.emplace();
        result.user_exp = 120;
        result.reward_clear_gold = 900;
        const NRewardReposit reposits[] = {NRewardReposit::GoldInven, NRewardReposit::RubyInven,
                                           NRewardReposit::CrystalInven, NRewardReposit::AccountExpInven,
                                           NRewardReposit::HonorInven};
        for (int i = 0; i < kRewards; ++i) {
            NetRewardData reward;
            // Each of the five destinations gets 40 rewards. Reward 7, for example, goes to
            // CrystalInven as a Clear reward with index 1007, count 17 and final count 10070.
            reward.RewardReposit = reposits[i % 5];
            reward.RewardWay = i % 2 ? NRewardWay::Clear : NRewardWay::Drop;
            reward.RewardIndex = static_cast<std::uint32_t>(1000 + i);
            reward.RewardCount = static_cast<std::uint32_t>(10 + i);
            reward.FinalCount = static_cast<std::uint32_t>(10000 + 10 * i);
            result.reward_data_list.push_back(reward);
        }
        return eng::JsonCodec::Encode(reply);
    }();
    return text;
}

NUserInstance& Player() {
    static NUserInstance* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    return *user;
}

// The measured calls under their own names; the first call of each benchmark writes the reply's text and is
// not measured.
[[gnu::noinline]] std::int32_t DecodeAndApplyClear(NResultGameData& record) {
    // Held by shared pointer because Share below takes the packet together with the result that
    // lives inside it.
    auto packet = std::make_shared<WebPacket::AdventureClear>();
    eng::JsonCodec::Decode(ClearJson(), packet->RecvPacket());
    const auto& reply = packet->RecvPacket();
    // The caller passes the same record on every pass, so it is emptied before being filled again.
    record.Clear();
    record.SetSuccess(true);
    // Read before ApplyRewards runs, since the list includes account experience rewards.
    record.m_LastUserExp = Player().UserExp();
    record.SetbaseInfo(NModeReply::Share(packet, reply.game_result));
    NModeReply::ApplyRewards(reply.game_result->reward_data_list);
    std::int32_t clear = 0;
    std::int32_t drop = 0;
    // Gold comes back split by clear and drop; returning the sum gives the benchmark a value that
    // depends on the filled record.
    record.GetResultGold(clear, drop);
    return clear + drop;
}

void BM_ClearReplyDecodeAndApply(benchmark::State& state) {
    Player();
    NResultGameData record;
    DecodeAndApplyClear(record);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DecodeAndApplyClear, record));
    }
}
BENCHMARK(BM_ClearReplyDecodeAndApply)->Unit(benchmark::kMicrosecond);

[[gnu::noinline]] std::size_t ParseClearDom() {
    // The size is the number of top-level keys, not of rewards; it only gives the parse a result
    // to return. Freeing the document is part of the timed call.
    return nlohmann::json::parse(ClearJson()).size();
}

void BM_ClearReplyBareParse(benchmark::State& state) {
    // Needed here too, because a benchmark filter can run this one alone, with the text not yet
    // built.
    ParseClearDom();
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ParseClearDom));
    }
}
BENCHMARK(BM_ClearReplyBareParse)->Unit(benchmark::kMicrosecond);

}  // namespace
