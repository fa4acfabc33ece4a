#include "client/modes/survival/NSurvivalManager.h"

#include "client/app/NSceneStage.h"
#include "client/gui/NScreenFadeGui.h"

void NSurvivalManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NSurvivalManager>(this);
}

void NSurvivalManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSurvivalManager::ChangeToSurvivalDeck() {
    const NScreenFadeGui* fade = NScreenFadeGui::sm_Instance.Get();
    if (fade && !fade->IsDone()) {
        return;
    }
    ChangeStage(NSceneStage::SceneStage_SurvivalDeck);
}
