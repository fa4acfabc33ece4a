#include "client/items/screens/NHeroItemManager.h"

#include "client/app/NSceneStage.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"

#include <string_view>

void NHeroItemManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroItemManager>(this);
}

void NHeroItemManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NManagerBase::OnDestroy();
}

void NHeroItemManager::ChangeToItemEnhance() {
    ChangeStage(NSceneStage::SceneStage_ItemEnhance);
}

void NHeroItemManager::UpdatePlayer() {
    ++m_PlayerUpdates;
    const NSession* session = NSession::sm_Session();
    m_ShownHero = session
                      ? NCardTroopInven::TroopDic().FindCardInst(std::string_view(session->SelectCardGuid()))
                      : nullptr;
}
