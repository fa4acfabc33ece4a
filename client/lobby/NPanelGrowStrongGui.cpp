#include "client/lobby/NPanelGrowStrongGui.h"

#include "client/app/NManagerBase.h"
#include "client/battle/NGameManager.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/lobby/NPanelGrowStrongImgGui.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"

void NPanelGrowStrongGui::GoFromBattle(NSceneStage target, bool backToLobby) {
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    NSession* session = NSession::sm_Session();
    if (!battle || !session) {
        return;
    }
    const NSceneStage back = backToLobby ? NSceneStage::SceneStage_Lobby : battle->GetSceneStage();
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(target);
    }
    session->SetCurrentStage(back);
    session->PushSceneStage(back);
}

void NPanelGrowStrongGui::GoSummonShop(NSceneSummonShopRootGui::NSalePage page) {
    if (!NGameManager::sm_GameManager || !NSession::sm_Session()) {
        return;
    }
    NSceneSummonShopRootGui::sm_SelectSalePage = page;
    GoFromBattle(NSceneStage::SceneStage_SummonShop, false);
}

void NPanelGrowStrongGui::OnClick_Adventure() {
    if (!NGameManager::sm_GameManager || !NSession::sm_Session()) {
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (user && data && NStageInstance::sm_Instance) {
        if (auto stage = data->FindStageData(user->LastStageIdx)) {
            // The adventure map opens on the stage played last.
            user->SetLastAdvWorld(static_cast<int>(stage->m_World));
            user->SetLastChapter(stage->m_Chapter);
            user->SetLastAdvStage(stage->m_StageIndex);
        }
    }
    GoFromBattle(NSceneStage::SceneStage_Aventure, true);
}

void NPanelGrowStrongGui::OnClick_OpenImgPanel(int index) {
    NPanelGrowStrongImgGui::Open(index);
}
