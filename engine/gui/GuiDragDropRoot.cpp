/*
 * Gives up the shared root only while this object still holds it.
 */
#include "engine/gui/GuiDragDropRoot.h"

namespace eng {

void GuiDragDropRoot::OnDisable() {
    if (sm_Root.Get() == &Owner()) {
        sm_Root.Reset();
    }
}

}  // namespace eng
