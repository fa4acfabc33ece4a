#pragma once

#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTable.h"
#include "engine/math/Color.h"

#include <string>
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

    // Writes the rank in this colour and size, gives its description the colour and description size, and
    // lays the rank's table out again; a label or table the template leaves out is skipped.
    void Show(eng::GuiLabel* rank, const std::string& text, eng::GuiLabel* desc, eng::GuiTable* table) const {
        if (rank) {
            rank->SetText(text);
            rank->SetColor(color);
            rank->SetFontSize(rankSize);
        }
        if (desc) {
            desc->SetColor(color);
            desc->SetFontSize(descSize);
        }
        if (table) {
            table->Reposition();
        }
    }
};
