// An invasion history of hundreds of entries. Applying a history answer as its reply does (decoded, stored
// newest first by the invasion store and the open history list told through the reply's hook, which fills
// its pooled rows, each drawn with its names, result and ore) against decoding the same answer alone, at
// N = 100 and 8N = 800 entries.
#include "bench/common/Ratio.h"
#include "client/content/NContentHooks.h"
#include "client/data/NDataManager.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/invade/NInvadeHistoryListGui.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketInvadeHistoryList.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The answer's text: invasions made and suffered, out of time order.
std::string HistoryAnswer(int entries) {
    WebPacket::InvadeHistoryListRecords::Response reply;
    const eng::DateTime start(2026, 1, 1);
    for (int i = 0; i < entries; ++i) {
        NetInvadeHistory& entry = reply.invade_history_list.emplace_back().emplace();
        entry.history_seq = static_cast<std::uint64_t>(i + 1);
        entry.invade_type = static_cast<std::uint8_t>(i % 2);
        entry.clear_step = static_cast<std::uint8_t>((i * 13) % 101);
        entry.invade_gold_ore = static_cast<std::uint32_t>((i * 37) % 5000);
        entry.is_revenge = static_cast<std::uint8_t>(i % 3 == 0);
        entry.target_user_seq = static_cast<std::uint64_t>(10000 + i);
        entry.target_nick_name = "Raider" + std::to_string(i);
        entry.target_guild_name = "Guild" + std::to_string(i % 17);
        entry.target_master_card_index = 1001;
        entry.reg_dt = start.AddMinutes(static_cast<double>((i * 7919) % (entries * 3)));
    }
    return eng::JsonCodec::Encode(reply);
}

struct World {
    NInvadeInven* invade = nullptr;
    NInvadeHistoryListGui* list = nullptr;
};

// The store and the history list open, as the invasion screen's information mode holds it.
World BuildWorld() {
    eng::testing::ResetEngine();
    eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    World world;
    world.invade = eng::SceneObject::Create("Invade")->AddComponent<NInvadeInven>();
    NInvadeHistoryListGui::RegisterTemplates();
    eng::SceneObject* view = eng::SceneObject::Create("HistoryList");
    auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    grid->SetCellHeight(94.0f);
    world.list = view->AddComponent<NInvadeHistoryListGui>();
    world.list->m_Scroll = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    world.list->m_Grid = eng::Ref<eng::GuiGrid>(grid);
    world.list->m_Child = NObjectTemplate::Find(NInvadeHistoryListGui::kRowPath);
    eng::testing::RunFrames(2);
    return world;
}

[[gnu::noinline]] std::size_t DecodeHistory(const std::string& text) {
    WebPacket::InvadeHistoryListRecords::Response reply;
    eng::JsonCodec::Decode(text, reply);
    return reply.invade_history_list.size();
}

// What the history answer does: the store keeps the sorted history and the open list redraws from it.
[[gnu::noinline]] std::size_t ApplyHistory(const std::string& text, World& world) {
    WebPacket::InvadeHistoryListRecords::Response reply;
    eng::JsonCodec::Decode(text, reply);
    world.invade->ApplyHistoryList(reply.invade_history_list);
    NModeReplyHooks::OnInvadeHistoryChanged.Run();
    return world.invade->InvadeHistoryList.size();
}

void Decode(benchmark::State& state, int entries) {
    const std::string text = HistoryAnswer(entries);
    DecodeHistory(text);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DecodeHistory, text));
    }
}

void Apply(benchmark::State& state, int entries) {
    World world = BuildWorld();
    const std::string text = HistoryAnswer(entries);
    ApplyHistory(text, world);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ApplyHistory, text, world));
    }
    eng::testing::ResetEngine();
}

void BM_InvadeHistoryDecode800(benchmark::State& state) {
    Decode(state, 800);
}
BENCHMARK(BM_InvadeHistoryDecode800);

void BM_InvadeHistoryApply800(benchmark::State& state) {
    Apply(state, 800);
}
BENCHMARK(BM_InvadeHistoryApply800);

void BM_InvadeHistoryApply100(benchmark::State& state) {
    Apply(state, 100);
}
BENCHMARK(BM_InvadeHistoryApply100);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    // The reply hooks reach the open history list, as at the client's start.
    NContentHooks::InstallModeNet();
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"invade_history_apply_vs_decode", "BM_InvadeHistoryApply800", "BM_InvadeHistoryDecode800", 2.0},
            {"invade_history_apply_growth_8x", "BM_InvadeHistoryApply800", "BM_InvadeHistoryApply100", 12.0},
        });
}
