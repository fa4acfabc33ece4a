// The scripted plays of chapter 1, from the lobby to "chapter 1 cleared", and of the whole campaign, from the
// lobby to "campaign cleared", each in one process with the stand-ins on loopback, seed 1 and the default
// fixed step: the client's cost per game second, the peak resident size over the resident size at the lobby
// before the first battle, and the resident size after the last battle over that after the first. The
// client's part is its frames from the lobby on, without the scripted player's looking (the walk, the battle
// watch and the bench's sampling, which run in a frame hook) and without the stand-ins: in instructions, the
// frames counted with the hook left out and the lock-step client's poll left out (callgrind toggles it; it
// waits there for the stand-ins, whose threads are not counted); on the wall, the frames' time less the
// hook's and less the time the frames waited for the stand-ins' replies, each printed on its own line. The
// resident sizes are the native run's in both forms (under callgrind the process holds callgrind too). Beside
// the client's part, the whole play is a budget: every instruction of its process, the stand-ins and the
// looking included, as a tester's `nclient --play chapter1` (or
// `--play campaign`) pays.
#include "bench/common/Ratio.h"
#include "client/battle/NGameManager.h"
#include "client/content/NClientContent.h"
#include "client/resources/NBundleCache.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Settings.h"
#include "testing/gameserver/LocalPeers.h"
#include "testing/player/BattleWatch.h"
#include "testing/player/CommandPlayer.h"
#include "testing/player/LockStep.h"
#include "testing/player/PlayWalk.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kSeed = 1;
constexpr float kStep = 1.0f / 60.0f;
constexpr std::int64_t kFrameBound = 20'000'000;
constexpr const char* kLobbyScene = "sceneLobbyLv1";

// The resident size in bytes, read from the kernel's page counts (one small read, cheap enough per frame).
std::int64_t ResidentBytes() {
    static const int file = ::open("/proc/self/statm", O_RDONLY);
    char text[128];
    const ssize_t size = file < 0 ? -1 : ::pread(file, text, sizeof text - 1, 0);
    if (size <= 0) {
        return 0;
    }
    text[size] = '\0';
    long pages = 0;
    long resident = 0;
    if (std::sscanf(text, "%ld %ld", &pages, &resident) != 2) {
        return 0;
    }
    return static_cast<std::int64_t>(resident) * ::sysconf(_SC_PAGESIZE);
}

struct Figures {
    bool cleared = false;
    std::string why;
    int battles = 0;
    double clientWallSeconds = 0.0;
    double blockedSeconds = 0.0;
    // The player's own looking (the walk and the battle watch), which is not the client's work.
    double playerSeconds = 0.0;
    double gameSeconds = 0.0;
    // The whole play's wall time, from the stand-ins' start to the last frame.
    double wholeWallSeconds = 0.0;
    std::int64_t lobbyRss = 0;
    std::int64_t peakRss = 0;
    std::int64_t firstBattleRss = 0;
    std::int64_t lastBattleRss = 0;
};

// One frame of the client under its own name.
[[gnu::noinline]] void ClientFrame() {
    eng::Application::Step(kStep);
}

Figures Play(testing_player::PlayWalk::Goal goal) {
    Figures figures;
    const auto playStart = std::chrono::steady_clock::now();
    // Gone on every return, a play whose stand-ins did not start among them.
    const testsupport::TempFolder data("bench-play");
    eng::Settings::SetPath((data / "settings").string());
    NBundleCache::SetFolder((data / "bundles").string());
    testing_player::LockStep::Install(kSeed);
    testing_gameserver::LocalPeers peers;
    if (!peers.Start(NCLIENT_SAMPLES, (data / "accounts.db").string())) {
        figures.why = "the stand-ins did not start: " + peers.Error();
        return figures;
    }
    peers.Server().SetDrawSeed(kSeed);
    NClientContent::Register();

    const auto quiet = [](const std::string&) {};
    testing_player::BattleWatch battles(quiet);
    testing_player::PlayWalk walk(goal, "Nova", false, battles, quiet);
    bool measuring = false;
    bool battleBegun = false;
    std::chrono::steady_clock::time_point wallStart;
    double blockedStart = 0.0;
    double gameStart = 0.0;
    const auto look = [&] {
        if (eng::Application::IsQuitting()) {
            return;
        }
        const auto looking = std::chrono::steady_clock::now();
        battles.OnFrame();
        walk.OnFrame();
        // The bench's own sampling is left out with the looking: it is not the client's work either.
        const std::string scene = testing_player::CommandPlayer::SceneName();
        const std::int64_t rss = ResidentBytes();
        if (measuring) {
            figures.playerSeconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - looking).count();
        }
        if (!measuring && scene == kLobbyScene) {
            measuring = true;
            wallStart = std::chrono::steady_clock::now();
            blockedStart = testing_player::LockStep::BlockedSeconds();
            gameStart = eng::Time::UnscaledTime();
        }
        if (measuring) {
            battleBegun = battleBegun || NGameManager::sm_GameManager;
            if (!battleBegun && scene == kLobbyScene) {
                figures.lobbyRss = rss;
            }
            figures.peakRss = std::max(figures.peakRss, rss);
            const int told = static_cast<int>(battles.Lines().size());
            if (told > figures.battles) {
                figures.battles = told;
                if (told == 1) {
                    figures.firstBattleRss = rss;
                }
                figures.lastBattleRss = rss;
            }
        }
        if (walk.Done() || walk.Stuck()) {
            figures.cleared = walk.Done();
            figures.why = walk.Stuck() ? walk.StuckAt() : walk.LastStep();
            figures.clientWallSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            figures.blockedSeconds = testing_player::LockStep::BlockedSeconds() - blockedStart;
            figures.clientWallSeconds -= figures.blockedSeconds + figures.playerSeconds;
            figures.gameSeconds = eng::Time::UnscaledTime() - gameStart;
            eng::Application::Quit(0);
        }
    };
    // A play after another in the same process (the wall form plays chapter 1, then the campaign) starts
    // from a fresh application; its hook goes with it.
    eng::Application::Reset();
    const int hook = eng::Application::AddFrameHook(eng::FramePhase::PostLateUpdate,
                                                    [&] { benchsupport::Uncounted(look); });
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
    // The frame loop of a fixed-step run, each frame from the lobby on a counted one.
    for (std::int64_t frame = 0; frame < kFrameBound && !eng::Application::IsQuitting(); ++frame) {
        if (measuring) {
            benchsupport::Count(ClientFrame);
        } else {
            ClientFrame();
        }
    }
    figures.wholeWallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - playStart).count();
    eng::Application::Shutdown();
    eng::Application::RemoveFrameHook(hook);
    eng::World::Reset();
    peers.Server().Stop();
    testing_player::LockStep::Remove();
    return figures;
}

constexpr testing_player::PlayWalk::Goal kChapterOne{1};
constexpr testing_player::PlayWalk::Goal kCampaign{0};

// One play under its own name, so that callgrind counts it apart.
[[gnu::noinline]] Figures PlayChapterOne() {
    return Play(kChapterOne);
}
[[gnu::noinline]] Figures PlayCampaign() {
    return Play(kCampaign);
}

// The client's singletons are a process's, as on a device: one process plays once. The wall form's campaign
// is played first, in a child process forked from the untouched bench, which hands its figures back through a
// pipe; a counted side is a process of its own.
std::optional<Figures> g_ChildCampaign;

Figures PlayInChild() {
    Figures figures;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        figures.why = "no pipe for the play's process";
        return figures;
    }
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const Figures f = PlayCampaign();
        std::FILE* out = ::fdopen(pipeEnds[1], "w");
        const bool written =
            out &&
            std::fprintf(out, "%d %d %.17g %.17g %.17g %.17g %.17g %lld %lld %lld %lld\n%s",
                         f.cleared ? 1 : 0, f.battles, f.clientWallSeconds, f.blockedSeconds, f.playerSeconds,
                         f.gameSeconds, f.wholeWallSeconds, static_cast<long long>(f.lobbyRss),
                         static_cast<long long>(f.peakRss), static_cast<long long>(f.firstBattleRss),
                         static_cast<long long>(f.lastBattleRss), f.why.c_str()) > 0;
        ::_exit(out && written && std::fclose(out) == 0 ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::FILE* in = child > 0 ? ::fdopen(pipeEnds[0], "r") : nullptr;
    int cleared = 0;
    long long rss[4] = {};
    const bool read = in && std::fscanf(in, "%d %d %lf %lf %lf %lf %lf %lld %lld %lld %lld", &cleared,
                                        &figures.battles, &figures.clientWallSeconds, &figures.blockedSeconds,
                                        &figures.playerSeconds, &figures.gameSeconds,
                                        &figures.wholeWallSeconds, &rss[0], &rss[1], &rss[2], &rss[3]) == 11;
    if (read) {
        figures.cleared = cleared != 0;
        figures.lobbyRss = rss[0];
        figures.peakRss = rss[1];
        figures.firstBattleRss = rss[2];
        figures.lastBattleRss = rss[3];
        char line[512] = {};
        std::fgetc(in);
        if (std::fgets(line, sizeof line, in)) {
            figures.why = line;
        }
    }
    if (in) {
        std::fclose(in);
    } else {
        ::close(pipeEnds[0]);
    }
    int status = 0;
    if (child > 0) {
        ::waitpid(child, &status, 0);
    }
    if (!read) {
        figures = Figures{};
        figures.why = "the play's process handed back no figures";
    }
    return figures;
}

Figures PlayOnce(bool campaign) {
    if (campaign && g_ChildCampaign && !benchsupport::counting::sm_Active) {
        return *g_ChildCampaign;
    }
    return campaign ? PlayCampaign() : PlayChapterOne();
}

// The native run's figures of each play, for the resident sizes and the notes: the wall form's run, or one
// made for them.
std::optional<Figures> g_Figures[2];

const Figures& Played(bool campaign) {
    std::optional<Figures>& kept = g_Figures[campaign ? 1 : 0];
    if (!kept) {
        kept = PlayOnce(campaign);
    }
    return *kept;
}

// The client's part of a play, timed by its own frames.
void RunClientPart(benchmark::State& state, bool campaign) {
    Figures figures;
    for (auto _ : state) {
        figures = PlayOnce(campaign);
        state.SetIterationTime(figures.clientWallSeconds);
    }
    if (!benchsupport::counting::sm_Active) {
        g_Figures[campaign ? 1 : 0] = figures;
    }
    if (!figures.cleared || figures.gameSeconds <= 0.0) {
        state.SkipWithError(("the play did not reach its end: " + figures.why).c_str());
        return;
    }
    state.counters[benchsupport::kGameSecondsCounter] = figures.gameSeconds;
    state.counters["blocked_s"] = figures.blockedSeconds;
    state.counters["battles"] = figures.battles;
}

// The whole play as a user pays for it: the stand-ins' start, every frame from the first scene on, the
// scripted player's looking and the stand-ins' threads. The instruction form counts its whole process; the
// wall form takes the whole time of the process's one play (the client's frames above ran it).
void RunWhole(benchmark::State& state, bool campaign) {
    Figures figures;
    for (auto _ : state) {
        figures = benchsupport::counting::sm_Active
                      ? benchsupport::Count(campaign ? PlayCampaign : PlayChapterOne)
                      : Played(campaign);
        state.SetIterationTime(figures.wholeWallSeconds);
    }
    if (!figures.cleared) {
        state.SkipWithError(("the play did not reach its end: " + figures.why).c_str());
    }
}

// One play is a few seconds of wall time and thousands of frames: one iteration, timed by its own frames.
void BM_PlayChapterOne(benchmark::State& state) {
    RunClientPart(state, false);
}
BENCHMARK(BM_PlayChapterOne)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_PlayChapterOneWhole(benchmark::State& state) {
    RunWhole(state, false);
}
BENCHMARK(BM_PlayChapterOneWhole)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The campaign: every stage of every world from a new guest, by the map's screens.
void BM_PlayCampaign(benchmark::State& state) {
    RunClientPart(state, true);
}
BENCHMARK(BM_PlayCampaign)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

void BM_PlayCampaignWhole(benchmark::State& state) {
    RunWhole(state, true);
}
BENCHMARK(BM_PlayCampaignWhole)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The resident sizes of the native run, with its notes printed once before them; none when the play did not
// clear chapter 1 or read no size.
std::optional<double> ResidentRatio(bool peakOverLobby) {
    const Figures& f = Played(false);
    static bool noted = false;
    if (!noted) {
        noted = true;
        std::printf("fixed step %.7f s, seed %u, %d battles, %.1f game s\n", kStep, kSeed, f.battles,
                    f.gameSeconds);
        std::printf("blocked on the stand-ins' replies %.3f s (left out of the wall time)\n",
                    f.blockedSeconds);
        std::printf(
            "the walk's and the battle watch's looking and the bench's sampling %.3f s (left out of the wall "
            "time)\n",
            f.playerSeconds);
        if (!f.cleared) {
            std::printf("the play did not clear chapter 1: %s\n", f.why.c_str());
        }
    }
    if (!f.cleared || f.lobbyRss <= 0 || f.firstBattleRss <= 0) {
        return std::nullopt;
    }
    return peakOverLobby ? static_cast<double>(f.peakRss) / static_cast<double>(f.lobbyRss)
                         : static_cast<double>(f.lastBattleRss) / static_cast<double>(f.firstBattleRss);
}

}  // namespace

// The campaign's whole process: its instructions in G and its wall seconds on these machines.
constexpr double kCampaignBudget = 40.0;
constexpr double kCampaignWallBudget = 30.0;

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    bool countedSide = false;
    for (int i = 1; i < argc; ++i) {
        countedSide = countedSide || std::string_view(argv[i]).starts_with("--count-side");
    }
    if (!countedSide) {
        g_ChildCampaign = PlayInChild();
    }
    using benchsupport::GoalForm;
    // A play's instructions per game second, the lock-step client's polls left out of the count.
    const auto perGameSecond = [](const char* name, const char* numerator, const char* wallName) {
        return benchsupport::RatioGoal{.name = name,
                                       .numerator = numerator,
                                       .limit = 3.5,
                                       .form = GoalForm::PerGameSecond,
                                       .numeratorToggles = {"eng::LockStepHttpClient::Poll()"},
                                       .wallName = wallName,
                                       .wallLimit = 1.0,
                                       .singleRun = true};
    };
    // A play's whole process: its instructions in G and its wall seconds.
    const auto wholeProcess = [](const char* name, const char* numerator, double limit, const char* wallName,
                                 double wallLimit) {
        return benchsupport::RatioGoal{.name = name,
                                       .numerator = numerator,
                                       .limit = limit,
                                       .form = GoalForm::Budget,
                                       .wholeProcess = true,
                                       .budgetUnit = 1.0e9,
                                       .wallName = wallName,
                                       .wallLimit = wallLimit,
                                       .singleRun = true};
    };
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            perGameSecond("play_instructions_per_game_s", "BM_PlayChapterOne/iterations:1/manual_time",
                          "play_wall_ms_per_game_s"),
            wholeProcess("play_chapter1_process_g_instructions",
                         "BM_PlayChapterOneWhole/iterations:1/manual_time", 1.4,
                         "play_chapter1_process_wall_s", 1.0),
            perGameSecond("play_campaign_instructions_per_game_s", "BM_PlayCampaign/iterations:1/manual_time",
                          "play_campaign_wall_ms_per_game_s"),
            wholeProcess("play_campaign_process_g_instructions",
                         "BM_PlayCampaignWhole/iterations:1/manual_time", kCampaignBudget,
                         "play_campaign_process_wall_s", kCampaignWallBudget),
            {.name = "play_chapter1_peak_rss_over_lobby",
             .limit = 1.5,
             .form = GoalForm::Figure,
             .figure = [] { return ResidentRatio(true); }},
            {.name = "play_rss_last_over_first_battle",
             .limit = 1.1,
             .form = GoalForm::Figure,
             .figure = [] { return ResidentRatio(false); }},
        });
}
