#include "client/net/NPacthManager.h"

void NPacthManager::Start() {
    NManagerBase::Start();
    SetCurrentStage(NSceneStage::SceneStage_Patch);
}
