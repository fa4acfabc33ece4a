#include "client/heroes/NPlayerSelectGui.h"

#include "client/app/NUtil.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/heroes/NTroopPlacement.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/NSession.h"

bool NPlayerSelectGui::IsFrontSlot(NFormationType formation, TroopType troopType, int slot) {
    return NTroopPlacement::IsFrontSlot(formation, troopType, slot);
}

void NPlayerSelectGui::OnDragDropRelease(std::shared_ptr<NCardInstance> cardInst) {
    if (!cardInst) {
        return;
    }
    // The check shows its own message (rental ended, hero down for the day, guild rights ...).
    if (!NCardTroopInven::CheckTroopIn(cardInst.get())) {
        return;
    }
    m_SendCardInst = cardInst;
    if (!cardInst->CardData()) {
        Refuse(NUtil::Localize("NotExistCard"));
        return;
    }
    NSession* session = NSession::Existing();
    m_SendTroopType = session ? session->GetPreStageTroopType(0) : TroopType::Troop_Base;
    m_SelectTroopsNo = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    if (NHeroManager* heroScene = NHeroManager::sm_Instance.Get()) {
        m_SelectTroopsNo = heroScene->m_SpawnTroopsNo;
    }
    if (NTroopPlacement::ReadyToSend(*cardInst, m_SendTroopType, m_SelectTroopsNo, m_DeckSlot, *this)) {
        _SendTroopsCardChange();
    }
}

void NPlayerSelectGui::_SendTroopsCardChange() {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_TroopsCardChange(m_SendCardInst, m_SendTroopType,
                                                             m_SelectTroopsNo, m_DeckSlot, true));
    }
}

void NPlayerSelectGui::ClearTroopInGuiList() {
    if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
        deck->ClearTroopInGuiList();
    }
    if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
        deckScene->SetActivePlayerSelectGui(true);
    }
}

void NPlayerSelectGui::Refuse(std::string_view text) {
    NTroopPlacement::Refuse(text, *this);
}
