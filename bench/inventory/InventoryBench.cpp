// The inventory area's goals: each goal's benchmarks live in their own source file of this folder (the hero
// list's rebuild against a bare sort; the item list's reply applied against its decoding).
#include "bench/common/Ratio.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"hero_list_rebuild_vs_bare_sort", "BM_HeroListRebuild", "BM_HeroListBareSort", 1.5},
            {"item_list_apply_vs_decode", "BM_ItemListDecodeAndApply", "BM_ItemListDecode", 2.0},
        });
}
