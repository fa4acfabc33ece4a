#include "client/heroes/NHeroTroopInGui.h"

#include "client/app/NUtil.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NTroopPlacement.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/NSession.h"

void NHeroTroopInGui::OnClick_TroopIn() {
    m_SendCardInst = NCardTroopInven::FindSelectCardInst();
    if (!m_SendCardInst || !m_SendCardInst->CardData()) {
        NTroopPlacement::Refuse(NUtil::Localize("NotExistCard"), *this);
        return;
    }
    // The troop type belongs to the screen that opened the hero scene; the troop is the one standing in it.
    NSession* session = NSession::Existing();
    m_SendTroopType = session ? session->GetPreStageTroopType(0) : TroopType::Troop_Base;
    m_SelectTroopsNo = m_TroopsNo;
    if (const NHeroManager* heroScene = NHeroManager::sm_Instance.Get()) {
        m_SelectTroopsNo = heroScene->m_SpawnTroopsNo;
    }
    if (NTroopPlacement::ReadyToSend(*m_SendCardInst, m_SendTroopType, m_SelectTroopsNo, m_DeckSlot, *this)) {
        _SendTroopsCardChange();
    }
}

void NHeroTroopInGui::_SendTroopsCardChange() {
    if (NSession* session = NSession::Existing(); session && m_SendCardInst) {
        session->StartTask(session->Process_TroopsCardChange(m_SendCardInst, m_SendTroopType,
                                                             m_SelectTroopsNo, m_DeckSlot, true),
                           "Process_TroopsCardChange");
    }
}

void NHeroTroopInGui::ClearTroopInGuiList() {
    if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
        deck->ClearTroopInGuiList();
    }
    if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
        deckScene->SetActivePlayerSelectGui(true);
    }
}
