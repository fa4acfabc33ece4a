#include "client/app/NClientContent.h"
#include "client/app/NManagerBase.h"
#include "client/net/NSLVSystemManager.h"
#include "client/resources/NBundleCache.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Settings.h"
#include "testing/gameserver/LocalPeers.h"
#include "testing/player/LoginWalk.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

void Step(const std::string& text) {
    std::printf("frame %lld %s\n", static_cast<long long>(eng::Time::FrameCount()), text.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"nclient: the game client, run headless on a fixed step against the local stand-in servers"};
    std::int64_t frames = 7200;
    float step = 1.0f / 60.0f;
    bool frameLines = false;
    std::string dataFolder = "nclient-data";
    std::string samples = "samples";
    app.add_option("--frames", frames, "Most frames to run")->check(CLI::NonNegativeNumber);
    app.add_option("--step", step, "Seconds of game time per frame")->check(CLI::PositiveNumber);
    app.add_flag("--frame-lines", frameLines, "Also print one line per frame");
    app.add_option("--data", dataFolder,
                   "Folder of the settings, the bundle cache and the stand-in's accounts");
    app.add_option("--samples", samples, "The sample folder (packed bundles and the test security data)");
    CLI11_PARSE(app, argc, argv);

    namespace fs = std::filesystem;
    fs::create_directories(dataFolder);
    eng::Settings::SetPath((fs::path(dataFolder) / "settings").string());
    NBundleCache::SetFolder((fs::path(dataFolder) / "bundles").string());

    // The stand-ins on loopback: the game server (also the service-info host) and the resource host.
    testing_gameserver::LocalPeers peers;
    if (!peers.Start(samples, (fs::path(dataFolder) / "accounts.json").string())) {
        std::fprintf(stderr, "nclient: %s\n", peers.Error().c_str());
        return 1;
    }
    testing_host::ResourceHost& host = peers.Host();

    // The transcript: one line per scene change, dialog opened and step of the walk.
    NClientContent::Register();
    eng::SceneManager::AddSceneLoadedListener([](eng::Scene& scene) { Step("scene " + scene.Name()); });
    NManagerBase::sm_OnDialogPushed = [](const NObjectTemplate& dialog) { Step("dialog " + dialog.path); };
    NSLVSystemManager::AddDidOnSLVReady([](const NSLVSystemManager::SLV_JSON_Data& reply) {
        Step("service info: state " + reply.Code + ", game server " + reply.Url + ", resource host " +
             reply.ext);
    });
    testing_player::LoginWalk walk("Nova", Step);
    std::int64_t quitFrame = 0;
    eng::Application::AddFrameHook(eng::FramePhase::PostLateUpdate, [&walk, &host, &quitFrame, frameLines] {
        if (quitFrame > 0 && eng::Time::FrameCount() >= quitFrame) {
            eng::Application::Quit(0);
            return;
        }
        const bool wasDone = walk.Done();
        walk.OnFrame();
        if (walk.Done() && !wasDone) {
            Step("resource host answered " + std::to_string(host.TotalRequests()) + " requests");
            // The scene change the walk started settles before the run ends.
            quitFrame = eng::Time::FrameCount() + 120;
        }
        // Loopback answers take real time: a few milliseconds a frame keep the fixed-step clock from
        // running past them.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (frameLines) {
            std::printf("frame %lld time %.3f\n", static_cast<long long>(eng::Time::FrameCount()),
                        eng::Time::TimeSinceStart());
        }
    });
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);

    eng::RunOptions options;
    options.fixedStep = true;
    options.step = step;
    options.frames = frames;
    int code = eng::Application::Run(options);
    eng::Application::Shutdown();
    peers.Server().Stop();
    std::fflush(stdout);
    return code;
}
