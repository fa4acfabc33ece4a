#include "client/heroes/detail/NDetailManager.h"

#include "client/app/NSceneStage.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"

void NDetailManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NDetailManager>(this);
}

void NDetailManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NDetailManager::UpdatePlayer() {
    NSession* session = NSession::sm_Session();
    if (!session || session->SessionAction() == NSessionAction::SessionAction_GuildWatch) {
        return;
    }
    // A guild castle's heroes are the guild's, which this client holds no store of: none is found.
    if (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit) {
        return;
    }
    const NTroopDic::CardPtr hero = NCardTroopInven::FindSelectCardInst();
    if (!hero) {
        return;
    }
    if (hero->DirtyFlag) {
        session->StartTask(session->Process_CardDetailInfo(hero->Card_Seq()), "Process_CardDetailInfo");
        return;
    }
    m_ShownCard = hero;
    if (NSceneDetailRootGui* root = NSceneDetailRootGui::sm_Instance.Get()) {
        root->UpdateGui();
    }
}

void NDetailManager::ChangeToItemEnhance() {
    ChangeStage(NSceneStage::SceneStage_ItemEnhance);
}
