#include "client/modes/invade/NVisitHeroManager.h"

#include "client/model/NCardInstance.h"

void NVisitHeroManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NVisitHeroManager>(this);
}

void NVisitHeroManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NVisitHeroManager::UpdateVisitPlayer(std::shared_ptr<NCardInstance> hero) {
    if (hero && (!m_VisitCardInst || m_VisitCardInst->Card_Seq() != hero->Card_Seq())) {
        m_VisitCardInst = std::move(hero);
    }
}
