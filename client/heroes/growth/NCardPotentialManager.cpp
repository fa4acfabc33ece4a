#include "client/heroes/growth/NCardPotentialManager.h"

#include "client/heroes/growth/NSceneCardPotentialRootGui.h"

void NCardPotentialManager::StartEnhancePresent() {
    if (NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get()) {
        root->DirectStart();
    }
    BeginPresent();
}
