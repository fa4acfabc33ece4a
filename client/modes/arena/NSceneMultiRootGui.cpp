/*
 * Forwards the multi screen's buttons to the live NMultiManager, and ignores clicks when there is
 * none.
 */
#include "client/modes/arena/NSceneMultiRootGui.h"

#include "client/modes/arena/NMultiManager.h"

void NSceneMultiRootGui::OnClick_PreSceneStage() {
    if (NMultiManager* manager = NMultiManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneMultiRootGui::OnClick_Guild() {
    if (NMultiManager* manager = NMultiManager::sm_Instance.Get()) {
        manager->ChangeToGuild();
    }
}

void NSceneMultiRootGui::OnClick_Invade() {
    if (NMultiManager* manager = NMultiManager::sm_Instance.Get()) {
        manager->ChangeToInvade();
    }
}

// Takes the same route as back, so it also uses up a history entry and is ignored during a fade.
void NSceneMultiRootGui::OnClick_Challenge() {
    if (NMultiManager* manager = NMultiManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}
