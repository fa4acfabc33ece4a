#include "client/modes/invade/NMercenaryDlg.h"

#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/NCardInstance.h"

void NMercenaryDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NMercenaryDlg>(this);
}

void NMercenaryDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NMercenaryDlg::SetRegistSelectMercenary(NUpdateCardInstInfo* card) {
    const std::shared_ptr<NCardInstance> hero = card ? card->Card_Inst() : nullptr;
    if (!hero) {
        return false;
    }
    const bool wasChoice = m_SelectCardInst && m_SelectCardInst->Card_Seq() == hero->Card_Seq();
    if (NUpdateCardInstInfo* previous = m_SelectCard.Get(); previous && previous != card) {
        previous->SetSelected(false, true);
    }
    m_SelectCardInst = wasChoice ? nullptr : hero;
    m_SelectCard = eng::Ref<NUpdateCardInstInfo>(wasChoice ? nullptr : card);
    return !wasChoice;
}
