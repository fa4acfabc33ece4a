#include "client/app/NClientContent.h"
#include "client/app/NManagerBase.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"nclient: the game client, run headless on a fixed step"};
    std::int64_t frames = 600;
    float step = 1.0f / 60.0f;
    bool frameLines = false;
    app.add_option("--frames", frames, "Number of frames to run")->check(CLI::NonNegativeNumber);
    app.add_option("--step", step, "Seconds of game time per frame")->check(CLI::PositiveNumber);
    app.add_flag("--frame-lines", frameLines, "Also print one line per frame");
    CLI11_PARSE(app, argc, argv);

    // The transcript: one line per scene change and per dialog opened.
    NClientContent::Register();
    eng::SceneManager::AddSceneLoadedListener([](eng::Scene& scene) {
        std::printf("frame %lld scene %s\n", static_cast<long long>(eng::Time::FrameCount()),
                    scene.Name().c_str());
    });
    NManagerBase::sm_OnDialogPushed = [](const NObjectTemplate& dialog) {
        std::printf("frame %lld dialog %s\n", static_cast<long long>(eng::Time::FrameCount()),
                    dialog.path.c_str());
    };
    if (frameLines) {
        eng::Application::AddFrameHook(eng::FramePhase::PostLateUpdate, [] {
            std::printf("frame %lld time %.3f\n", static_cast<long long>(eng::Time::FrameCount()),
                        eng::Time::TimeSinceStart());
        });
    }
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);

    eng::RunOptions options;
    options.fixedStep = true;
    options.step = step;
    options.frames = frames;
    int code = eng::Application::Run(options);
    eng::Application::Shutdown();
    std::fflush(stdout);
    return code;
}
