// The inventory area's goals.
#include "bench/common/Ratio.h"

int main(int argc, char** argv) {
    return benchsupport::RunWithRatios(
        argc, argv, {{"hero_list_rebuild_vs_bare_sort", "BM_HeroListRebuild", "BM_HeroListBareSort", 1.5}});
}
