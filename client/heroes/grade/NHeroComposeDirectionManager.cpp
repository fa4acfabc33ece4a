#include "client/heroes/grade/NHeroComposeDirectionManager.h"

#include "client/gui/NGuiBase.h"
#include "client/model/NCardTroopInven.h"
#include "engine/cinema/CutScene.h"

void NHeroComposeDirectionManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroComposeDirectionManager>(this);
}

void NHeroComposeDirectionManager::Start() {
    NManagerBase::Start();
    eng::CutScene* presentation =
        NCardTroopInven::m_CardComposeDiretionType == 1 ? m_ReTryCutScene.Get() : m_ComposeCutScene.Get();
    if (presentation) {
        presentation->Play();
    }
}

void NHeroComposeDirectionManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroComposeDirectionManager::ChangeToCardComposeReTry() {
    // A copy: each close leaves the stack.
    const std::vector<eng::Ref<NGuiBase>> dialogs = m_DialogList;
    for (const eng::Ref<NGuiBase>& dialog : dialogs) {
        if (NGuiBase* open = dialog.Get()) {
            open->OnNotify_Close();
        }
    }
    ChangeStage(NSceneStage::SceneStage_Hero, NSceneStage::SceneStage_ComposeDirection);
}
