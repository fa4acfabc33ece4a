#pragma once

#include "engine/math/Color.h"

#include <vector>

// How a ranking row writes its rank: the top ranks each in their own colour with the top sizes, every other
// rank in the default colour and sizes. The league's and the mercenaries' rankings read it alike.
struct NRankFont {
    eng::Color color;
    int rankSize = 0;
    int descSize = 0;

    // Element k of topColors colours rank k + 1 (rank 0 and below as the first); ranks past the list, and
    // every rank without top colours, take the defaults.
    static NRankFont Of(int rank, const std::vector<eng::Color>& topColors, int topSize, int topDescSize,
                        eng::Color defaultColor, int defaultSize, int defaultDescSize) {
        const int index = rank - 1 < 0 ? 0 : rank - 1;
        if (static_cast<std::size_t>(index) < topColors.size()) {
            return {topColors[static_cast<std::size_t>(index)], topSize, topDescSize};
        }
        return {defaultColor, defaultSize, defaultDescSize};
    }
};
