/*
 * Forwards the dual screen's buttons to the live NDualManager, which holds the fade check and the
 * stage history; without a manager a click does nothing.
 */
#include "client/modes/arena/NSceneDualRootGui.h"

#include "client/modes/arena/NDualManager.h"

void NSceneDualRootGui::OnClick_OpenDualDeck() {
    if (NDualManager* manager = NDualManager::sm_Instance.Get()) {
        manager->OpenDualRegPermissionDlg();
    }
}

void NSceneDualRootGui::OnClick_ChangeDualPick() {
    if (NDualManager* manager = NDualManager::sm_Instance.Get()) {
        manager->ChangeToDualPick();
    }
}

void NSceneDualRootGui::OnClick_PreStage() {
    if (NDualManager* manager = NDualManager::sm_Instance.Get()) {
        manager->ChangeToPreStage();
    }
}
