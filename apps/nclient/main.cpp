#include "engine/core/Application.h"
#include "engine/core/Time.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"nclient: the game client, run headless on a fixed step"};
    std::int64_t frames = 60;
    float step = 1.0f / 60.0f;
    app.add_option("--frames", frames, "Number of frames to run")->check(CLI::NonNegativeNumber);
    app.add_option("--step", step, "Seconds of game time per frame")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    // One transcript line per frame, written once the frame is over.
    eng::Application::AddFrameHook(eng::FramePhase::PostLateUpdate, [] {
        std::printf("frame %lld time %.3f\n", static_cast<long long>(eng::Time::FrameCount()),
                    eng::Time::TimeSinceStart());
    });

    eng::RunOptions options;
    options.fixedStep = true;
    options.step = step;
    options.frames = frames;
    int code = eng::Application::Run(options);
    eng::Application::Shutdown();
    return code;
}
