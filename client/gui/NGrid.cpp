/*
 * Makes a child from a template path and asks the grid for a new layout once the child exists.
 */
#include "client/gui/NGrid.h"

#include "engine/gui/GuiTools.h"

eng::SceneObject* NGrid::AddChild() {
    if (m_Prefab.empty()) {
        return nullptr;
    }
    eng::SceneObject* child = eng::GuiTools::AddChild(&Owner(), m_Prefab);
    if (child) {
        SetRepositionNow(true);
    }
    return child;
}
