#include "client/heroes/grade/NSceneHeroComposeGui.h"

#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/NCardInstance.h"

void NSceneHeroComposeGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneHeroComposeGui>(this);
}

void NSceneHeroComposeGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NSceneHeroComposeGui::IsOwnerCard(const std::shared_ptr<NCardInstance>& hero) {
    if (!hero || !m_OwnerCard || m_OwnerCard->Card_Seq() != hero->Card_Seq()) {
        return false;
    }
    m_OwnerCard.reset();
    SetMaterialCard(nullptr, false);
    return true;
}

void NSceneHeroComposeGui::SetMaterialCard(NUpdateCardInstInfo* card, bool select) {
    if (NUpdateCardInstInfo* previous = m_MaterialCard.Get(); previous && previous != card) {
        previous->SetSelected(false, true);
    }
    const bool chosen = select && card && card->Card_Inst();
    m_MaterialCard = eng::Ref<NUpdateCardInstInfo>(chosen ? card : nullptr);
    m_MaterialCardInst = chosen ? card->Card_Inst() : nullptr;
}
