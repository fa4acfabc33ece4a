/*
 * Passes the back button to the live NDualPickManager, or does nothing without one.
 */
#include "client/modes/arena/NSceneDualPickRootGui.h"

#include "client/modes/arena/NDualPickManager.h"

void NSceneDualPickRootGui::OnClick_PreStage() {
    if (NDualPickManager* manager = NDualPickManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}
