// The lobby area's goals: each goal's benchmarks live in their own source file of this folder.
#include "bench/common/Ratio.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"lobby_frame_vs_bare_gui", "BM_LobbyFrame", "BM_BareGuiFrame", 1.3},
            {"clear_reply_vs_bare_parse", "BM_ClearReplyDecodeAndApply", "BM_ClearReplyBareParse", 2.0},
        });
}
