#pragma once

// The small template parts the invasion scene and the mercenary dialog build alike.
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"

namespace invade_parts {

// A hidden marker sprite named as its object.
inline eng::SceneObject* Mark(eng::SceneObject& parent, const char* name) {
    eng::SceneObject* mark = eng::SceneObject::Create(name, &parent);
    mark->AddComponent<eng::GuiSprite>()->SetSpriteName(name);
    mark->SetActive(false);
    return mark;
}

// A scrolled vertical grid under the parent; the grid is returned, the view through view.
inline eng::GuiGrid* ScrolledGrid(eng::SceneObject& parent, const char* name, float x, float cellHeight,
                                  eng::GuiScrollView*& view) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(parent, name, x, 0.0f);
    view = object->AddComponent<eng::GuiScrollView>();
    auto* grid = NMessageBoxSlots::AddChild(*object, "Grid", 0.0f, 200.0f)->AddComponent<eng::GuiGrid>();
    grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    grid->SetCellHeight(cellHeight);
    return grid;
}

}  // namespace invade_parts
