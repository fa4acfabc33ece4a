#pragma once

#include "engine/gui/GuiGrid.h"

#include <vector>

// A grid laid out as a winding path: left to right on even rows, right to left on odd rows.
class NUIGridZ : public eng::GuiGrid {
    ENG_CLASS(NUIGridZ, eng::GuiGrid)
public:
    void ResetPosition(const std::vector<eng::SceneObject*>& list) override;
};

ENG_OPERATIONS(NUIGridZ)
