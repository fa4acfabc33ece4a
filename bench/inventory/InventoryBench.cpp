// The inventory area's goals: each goal's benchmarks live in their own source file of this folder (the hero
// list's rebuild against a bare sort; the item list's reply applied against its decoding; the item grid's
// rebuild against a bare filter and sort, and its growth from 100 to 800 items).
#include "bench/common/Ratio.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Warning);
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"hero_list_rebuild_vs_bare_sort", "BM_HeroListRebuild", "BM_HeroListBareSort", 1.5},
            {"item_list_apply_vs_decode", "BM_ItemListDecodeAndApply", "BM_ItemListDecode", 2.0},
            {"item_grid_rebuild_vs_bare_sort", "BM_ItemGridRebuild800", "BM_ItemGridBareSort800", 2.0},
            {"item_grid_rebuild_growth_8x", "BM_ItemGridRebuild800", "BM_ItemGridRebuild100", 12.0},
        });
}
