#include "client/items/books/NSceneBooksDetailRootGui.h"

#include "client/app/NManagerBase.h"
#include "client/app/NSceneStage.h"
#include "client/data/NCardData.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"

void NSceneBooksDetailRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneBooksDetailRootGui>(this);
}

void NSceneBooksDetailRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneBooksDetailRootGui::OnClick_SpecialCompose() {
    if (!m_CardData) {
        return;
    }
    NSession* session = NSession::sm_Session();
    if (session && NCardTroopInven::DirtyFlag()) {
        m_WaitsForHeroes = true;
        session->StartTask(session->Process_CardInvenInfo(), "Process_CardInvenInfo");
        return;
    }
    m_WaitsForHeroes = false;
    NManagerBase::ChangeStage(NSceneStage::SceneStage_SpecialCompose);
}

void NSceneBooksDetailRootGui::ProceedAfterHeroRefresh() {
    if (m_WaitsForHeroes) {
        OnClick_SpecialCompose();
    }
}
