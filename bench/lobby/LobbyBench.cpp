// The lobby area's goals: each goal's benchmarks live in their own source file of this folder.
#include "bench/common/Ratio.h"

int main(int argc, char** argv) {
    return benchsupport::RunWithRatios(
        argc, argv,
        {{"clear_reply_vs_bare_parse", "BM_ClearReplyDecodeAndApply", "BM_ClearReplyBareParse", 2.0}});
}
