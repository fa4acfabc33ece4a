// A guild's log of hundreds of entries paged in as the list scrolls. Applying the pages as their replies do
// (each page decoded, merged into the guild store's log with its repeats dropped and its tail moved, and the
// open log list told through the reply hook, which fills its pooled rows with each entry's text) against
// decoding the same pages alone, at N = 100 and 8N = 800 entries.
#include "bench/common/Ratio.h"
#include "client/content/NContentHooks.h"
#include "client/data/NDataManager.h"
#include "client/guild/records/NGuildLogGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/guild/WebPacketGuildFounding.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/testing/Testing.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The stand-in's page of the log.
constexpr int kPage = 20;

// The pages' texts, newest first as the server pages them, of kinds with and without fields.
std::vector<std::string> HistoryPages(int entries) {
    static const NGuildHistory kinds[] = {
        NGuildHistory::Guild_History_Join_Req_Accept, NGuildHistory::Guild_History_Gold_Send,
        NGuildHistory::Guild_History_Member_Grade_Change, NGuildHistory::Guild_History_Attendence,
        NGuildHistory::Guild_Histroy_Lab_Research_Assist};
    const eng::DateTime start(2026, 1, 1);
    std::vector<std::string> pages;
    for (int first = 0; first < entries; first += kPage) {
        WebPacket::GuildHistoryRecords::Response reply;
        for (int i = first; i < first + kPage && i < entries; ++i) {
            NetGuildHistory& entry = reply.guild_history_list.emplace_back();
            entry.Sub_Cd = kinds[i % 5];
            entry.reg_time = start.AddMinutes(static_cast<double>(entries - i));
            entry.History_Data = "Member" + std::to_string(i % 37) + ",Other" + std::to_string(i % 11) + "," +
                                 std::to_string((i * 37) % 5000);
        }
        pages.push_back(eng::JsonCodec::Encode(reply));
    }
    return pages;
}

struct World {
    NGuildInven* guilds = nullptr;
};

// The store and the log list open, as the guild scene's news page holds it.
World BuildWorld() {
    eng::testing::ResetEngine();
    eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    World world;
    world.guilds = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    NGuildLogGui::RegisterTemplate();
    eng::SceneObject* view = eng::SceneObject::Create("GuildLog");
    auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    grid->SetCellHeight(74.0f);
    auto* log = view->AddComponent<NGuildLogGui>();
    log->m_UIScrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    log->m_UIGrid = eng::Ref<eng::GuiGrid>(grid);
    log->m_Template = NObjectTemplate::Find(NGuildLogGui::kRowPath);
    eng::testing::RunFrames(2);
    return world;
}

[[gnu::noinline]] std::size_t DecodePages(const std::vector<std::string>& pages) {
    std::size_t count = 0;
    for (const std::string& text : pages) {
        WebPacket::GuildHistoryRecords::Response reply;
        eng::JsonCodec::Decode(text, reply);
        count += reply.guild_history_list.size();
    }
    return count;
}

// What the log's pages do from an empty log: merged page by page, the open list redrawn after each.
[[gnu::noinline]] std::size_t ApplyPages(const std::vector<std::string>& pages, World& world) {
    world.guilds->ClearGuildHistoryList();
    for (const std::string& text : pages) {
        WebPacket::GuildHistoryRecords::Response reply;
        eng::JsonCodec::Decode(text, reply);
        world.guilds->AddGuildHistoryList(reply.guild_history_list);
        NGuildReplyHooks::Redraw(NGuildRedraw::History);
    }
    return world.guilds->GuildHistoryList()->size();
}

void Decode(benchmark::State& state, int entries) {
    const std::vector<std::string> pages = HistoryPages(entries);
    DecodePages(pages);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(DecodePages, pages));
    }
}

void Apply(benchmark::State& state, int entries) {
    World world = BuildWorld();
    const std::vector<std::string> pages = HistoryPages(entries);
    ApplyPages(pages, world);
    for (auto _ : state) {
        benchmark::DoNotOptimize(benchsupport::Count(ApplyPages, pages, world));
    }
    eng::testing::ResetEngine();
}

void BM_GuildHistoryDecode800(benchmark::State& state) {
    Decode(state, 800);
}
BENCHMARK(BM_GuildHistoryDecode800);

void BM_GuildHistoryApply800(benchmark::State& state) {
    Apply(state, 800);
}
BENCHMARK(BM_GuildHistoryApply800);

void BM_GuildHistoryApply100(benchmark::State& state) {
    Apply(state, 100);
}
BENCHMARK(BM_GuildHistoryApply100);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    // The reply hooks reach the open log list, as at the client's start.
    NContentHooks::InstallGuildMemberScreens();
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"guild_history_apply_vs_decode", "BM_GuildHistoryApply800", "BM_GuildHistoryDecode800", 3.0},
            {"guild_history_apply_growth_8x", "BM_GuildHistoryApply800", "BM_GuildHistoryApply100", 12.0},
        });
}
