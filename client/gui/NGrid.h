#pragma once

#include "engine/gui/GuiGrid.h"
#include "engine/math/Vector.h"

#include <string>

// A grid that can add a child made from its own template.
class NGrid : public eng::GuiGrid {
    ENG_CLASS(NGrid, eng::GuiGrid)
public:
    // The template path of a child.
    std::string m_Prefab;

    // A child from m_Prefab at the end of the grid, laid out on the next update; null without one.
    eng::SceneObject* AddChild();
    eng::Vector2 GetChildRect() const { return eng::Vector2(0.0f); }
};

ENG_OPERATIONS(NGrid)
