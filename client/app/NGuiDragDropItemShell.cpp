// The operations of NGuiDragDropItem that reach the shell's camera drag: the class is below it (client/gui),
// so they are defined here, where both are known.
#include "client/gui/NGuiDragDropItem.h"
#include "client/app/NCameraDragGui.h"

void NGuiDragDropItem::LockCameraDrag(bool lock) {
    if (NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get()) {
        drag->SetLock(lock);
    }
}

eng::SceneObject* NGuiDragDropItem::SceneView() {
    NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get();
    return drag ? &drag->Owner() : nullptr;
}
