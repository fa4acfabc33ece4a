/*
 * Publishes the dropped object during the callbacks, then restores the previous one for nested
 * drops.
 */
#include "engine/gui/GuiDragDropSurface.h"

namespace eng {

void GuiDragDropSurface::OnDrop(SceneObject* dragged) {
    SceneObject* previous = sm_Dropped;
    sm_Dropped = dragged;
    GuiCallback::ExecuteAll(onDrop);
    sm_Dropped = previous;
}

}  // namespace eng
