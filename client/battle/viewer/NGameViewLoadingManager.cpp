#include "client/battle/viewer/NGameViewLoadingManager.h"

#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/screen/NWavePurposeGui.h"
#include "client/data/NCardData.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"

#include <array>
#include <memory>
#include <vector>

namespace {

constexpr std::array kBattleScreenPaths{NVitalGauge::kUserPath, NVitalGauge::kEnemyPath,
                                        NWavePurposeGui::kPath};

}  // namespace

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
    RegistBattleScreens();
    StartDownloadAndLoad();
}

void NGameViewLoadingManager::RegistBattleScreens() {
    // The battle opens these on demand, which finds only what is cached or in a bundle still held. The
    // battle loading keeps the interface bundle by its mode's screens; the preview has none, so the loading
    // drops the bundle and the gauges and the wave goal would not open.
    for (const char* path : kBattleScreenPaths) {
        AddPreload(path, false, true, GameLoad::CachingType::Mortality_LoadStep,
                   GameLoad::LoadingType::Block);
    }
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
