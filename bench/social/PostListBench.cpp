// A post box holds hundreds of posts: a post list reply of N = 100 and 8N = 800 posts applied to the post
// store and the open post box showing them (its rows drawn again), against decoding the same reply alone.
#include "bench/common/Ratio.h"
#include "client/model/social/NPostInven.h"
#include "client/net/packets/social/WebPacketGetPostList.h"
#include "client/social/post/NPostBoxGui.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kPosts = 100;

using Reply = WebPacket::GetPostListRecords::Response;

std::string ReplyText(int posts) {
    Reply reply;
    for (int i = 0; i < posts; ++i) {
        NetPostInfo post;
        post.postSeq = static_cast<std::uint64_t>(i + 1);
        post.senderNickname = "Game Master";
        post.message = "A gift for the week";
        NetRewardData reward;
        reward.RewardReposit = NRewardReposit::GoldInven;
        reward.RewardIndex = 5004;
        reward.RewardCount = static_cast<std::uint32_t>(100 + i);
        post.package = reward;
        reply.postList.push_back(post);
    }
    return eng::JsonCodec::Encode(reply);
}

struct Box {
    NPostInven* store = nullptr;
    NPostBoxGui* box = nullptr;
};

Box OpenBox() {
    eng::testing::ResetEngine();
    Box open;
    open.store = eng::SceneObject::Create("Stores")->AddComponent<NPostInven>();
    eng::SceneObject* root = eng::SceneObject::Create("NPostBoxPrefab");
    open.box = root->AddComponent<NPostBoxGui>();
    open.box->m_PostGrid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("PostGrid", root));
    return open;
}

// The reply read, its posts filed into an empty store and the box's list drawn.
[[gnu::noinline]] void ApplyReply(const std::string& text, const Box& open) {
    Reply reply;
    benchmark::DoNotOptimize(eng::JsonCodec::Decode(text, reply));
    open.store->Clear();
    open.store->OnRecvPostAllRequest_PostInven(reply.postList);
    open.store->UpdateNetPostCount(reply.postCnt, false);
    open.box->UpdateGui();
    benchmark::DoNotOptimize(open.box->Rows().size());
}

[[gnu::noinline]] void DecodeReply(const std::string& text) {
    Reply reply;
    benchmark::DoNotOptimize(eng::JsonCodec::Decode(text, reply));
    benchmark::DoNotOptimize(reply.postList.size());
}

// The box is open and already shows the reply's posts (its first fill, which makes the pooled rows, is the
// set-up's warm-up): the measured call applies the reply to the store and the open box.
void RunApply(benchmark::State& state, int posts) {
    const std::string text = ReplyText(posts);
    const Box open = OpenBox();
    ApplyReply(text, open);
    for (auto _ : state) {
        benchsupport::Count(ApplyReply, text, open);
    }
    eng::testing::ResetEngine();
}

void BM_PostListApply100(benchmark::State& state) {
    RunApply(state, kPosts);
}
BENCHMARK(BM_PostListApply100);

void BM_PostListApply800(benchmark::State& state) {
    RunApply(state, 8 * kPosts);
}
BENCHMARK(BM_PostListApply800);

void BM_PostListDecode800(benchmark::State& state) {
    const std::string text = ReplyText(8 * kPosts);
    DecodeReply(text);
    for (auto _ : state) {
        benchsupport::Count(DecodeReply, text);
    }
}
BENCHMARK(BM_PostListDecode800);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"post_list_apply_vs_decode", "BM_PostListApply800", "BM_PostListDecode800", 2.0},
            {"post_list_apply_growth_8x", "BM_PostListApply800", "BM_PostListApply100", 12.0},
        });
}
