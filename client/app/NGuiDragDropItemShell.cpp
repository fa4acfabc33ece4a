// The operation of NGuiDragDropItem that holds the shell's camera drag: the class is below it (client/gui),
// so it is defined here, where both are known.
#include "client/gui/NGuiDragDropItem.h"
#include "client/app/NCameraDragGui.h"

void NGuiDragDropItem::LockCameraDrag(bool lock) {
    if (NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get()) {
        drag->SetLock(lock);
    }
}
