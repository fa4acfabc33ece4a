#pragma once

#include <cstdint>

// The grade selection dialog of the sell and decomposition panels: which panel its confirmation feeds.
// The dialog itself comes with the hero screen.
struct NHeroGradeSelectDlg {
    enum class SelectMode : std::int32_t { None = 0, Sell = 1, Decomposition = 2 };
    static inline SelectMode Mode = SelectMode::None;
};
