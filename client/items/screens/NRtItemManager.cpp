/*
 * Runs the user's tutorial step after the base start, if a user exists, and clears
 * NCardTroopInven's card selection on destruction.
 */
#include "client/items/screens/NRtItemManager.h"

#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"

void NRtItemManager::Start() {
    NItemManager::Start();
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NRtItemManager::OnDestroy() {
    NItemManager::OnDestroy();
    NCardTroopInven::ClearSelectionCardList();
}
