#include "client/heroes/grade/NSceneTranscendRootGui.h"

#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/NCardInstance.h"

void NSceneTranscendRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneTranscendRootGui>(this);
}

void NSceneTranscendRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneTranscendRootGui::SetMaterialCard(NUpdateCardInstInfo* card) {
    m_MaterialCard = eng::Ref<NUpdateCardInstInfo>(card);
    m_MaterialCardInst = card ? card->Card_Inst() : nullptr;
}

bool NSceneTranscendRootGui::IsSameMaterialCard(const NUpdateCardInstInfo* card) const {
    return card && card->Card_Inst() && m_MaterialCardInst &&
           card->Card_Inst()->Card_Seq() == m_MaterialCardInst->Card_Seq();
}
