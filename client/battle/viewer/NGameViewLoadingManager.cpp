#include "client/battle/viewer/NGameViewLoadingManager.h"

#include "client/data/NCardData.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"

#include <memory>
#include <vector>

void NGameViewLoadingManager::Awake() {
    NLoadingManager::Awake();
    sm_Instance = eng::Ref<NGameViewLoadingManager>(this);
}

void NGameViewLoadingManager::Start() {
    NLoadingManager::Start();
    if (NSession* session = NSession::Existing()) {
        session->SetCurrentStage(NSceneStage::SceneStage_GameViewLoading);
    }
    NScreenFadeGui::StartScreenFadeGuiIn();
}

void NGameViewLoadingManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NLoadingManager::OnDestroy();
}

void NGameViewLoadingManager::SetCurrentStage(NSceneStage /*curStage*/) {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_GameViewLoading);
    }
}

void NGameViewLoadingManager::RegistLoad() {
    // Only the selected heroes: no waves, rewards, drops, mode panels or tutorials.
    NLoadingBase::RegistLoad();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    MyDeckRegist(stage ? stage->TryGameData().TryStageData().get() : nullptr);
    StartDownloadAndLoad();
}

void NGameViewLoadingManager::MyDeckRegist(const NStageData* /*stageData*/) {
    NSession* session = NSession::Existing();
    if (!session) {
        return;
    }
    const std::vector<std::shared_ptr<NCardInstance>> selected = session->m_SelectCardInstList;
    for (const std::shared_ptr<NCardInstance>& card : selected) {
        const std::shared_ptr<const NCardData>& row = card ? card->CardData() : nullptr;
        if (!row) {
            continue;
        }
        // The successor's model, but the skills of the plain hero; costumes are not shown.
        const std::string path = row->GetModelPath(true, card->IsSuccessor());
        AddLoadBundleTagOfPath(path);
        RegistCardSkill(row.get(), true, true, false);
        RegistCardEquip(*card);
        RegistCardTranscend(*card);
        AddPooling(path);
    }
}
