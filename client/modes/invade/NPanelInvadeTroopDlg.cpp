#include "client/modes/invade/NPanelInvadeTroopDlg.h"

#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"

void NPanelInvadeTroopDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelInvadeTroopDlg>(this);
}

void NPanelInvadeTroopDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelInvadeTroopDlg::InitInvadeTroop(std::shared_ptr<NCardInstance> hero) {
    if (!hero) {
        return;
    }
    const bool inTroop = hero->GetTroopNo(TroopType::Troop_Invade) != NTroopsNo::TroopsNo_None;
    m_CardInst = std::move(hero);
    if (eng::SceneObject* in = m_InTroop.Get()) {
        in->SetActive(inTroop);
    }
    if (eng::SceneObject* out = m_OutTroop.Get()) {
        out->SetActive(!inTroop);
    }
}
