#include "client/modes/invade/NMercenaryDlg.h"

#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/NCardInstance.h"
#include "client/modes/invade/NMercenaryCardGui.h"
#include "client/modes/invade/NMercenaryDeckInvenGui.h"
#include "client/modes/invade/NMercenaryRankInvenGui.h"

void NMercenaryDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NMercenaryDlg>(this);
}

void NMercenaryDlg::Start() {
    NGuiBase::Start();
    if (sm_Restore != RestoreGui::None) {
        m_LastSelectIdx = static_cast<int>(sm_Restore);
        sm_Restore = RestoreGui::None;
    }
    // A request sent here draws the tab with its answer.
    NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
    const bool asked = store && (store->Request_MercenaryInfo(false) || store->Request_MercenaryProfits(false));
    if (!asked) {
        UpdateLastFrame();
    }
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

bool NMercenaryDlg::SetHireSelectMercenary(const NMercenaryInven::NMercenaryInfo& info) {
    const bool same = m_HireSelectInfo && m_HireSelectInfo->owenr_seq == info.owenr_seq &&
                      m_HireSelectInfo->card == info.card;
    if (same) {
        m_HireSelectInfo.reset();
    } else {
        m_HireSelectInfo = info;
    }
    if (NMercenaryDeckInvenGui* list = m_MercenaryDeckInvenGui.Get()) {
        list->SetSelect(m_HireSelectInfo ? &*m_HireSelectInfo : nullptr);
    }
    if (NMercenaryCardGui* card = m_MercenaryHireSelect.Get()) {
        card->SetMercenaryInfo(m_HireSelectInfo);
    }
    return true;
}

void NMercenaryDlg::ClearHireSelectMercenary() {
    m_HireSelectInfo.reset();
    if (NMercenaryDeckInvenGui* list = m_MercenaryDeckInvenGui.Get()) {
        list->SetSelect(nullptr);
    }
    if (NMercenaryCardGui* card = m_MercenaryHireSelect.Get()) {
        card->SetMercenaryInfo(std::nullopt);
    }
}

void NMercenaryDlg::UpdateLastFrame() {
    switch (static_cast<RestoreGui>(m_LastSelectIdx)) {
        case RestoreGui::Hire:
            // A stale hire list is asked for first; its answer draws the tab again.
            if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
                store && store->Request_FriendMercenaryList(false)) {
                break;
            }
            if (NMercenaryDeckInvenGui* list = m_MercenaryDeckInvenGui.Get()) {
                list->UpdateGui();
                list->SetSelect(m_HireSelectInfo ? &*m_HireSelectInfo : nullptr);
            }
            if (NMercenaryCardGui* card = m_MercenaryHireSelect.Get()) {
                card->SetMercenaryInfo(m_HireSelectInfo);
            }
            break;
        case RestoreGui::Rank:
            if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
                store && store->Request_MercenaryRankInfo(false)) {
                break;
            }
            if (NMercenaryRankInvenGui* list = m_MercenaryRankInvenGui.Get()) {
                list->UpdateGui();
            }
            break;
        default:
            break;
    }
}
