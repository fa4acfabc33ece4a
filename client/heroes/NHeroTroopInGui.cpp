/*
 * Turns a tap on the marker into a troop change: the tap stores the hero and target in members,
 * and the send step reads them back.
 */
#include "client/heroes/NHeroTroopInGui.h"

#include "client/base/NUtil.h"
#include "client/heroes/NTroopPlacement.h"
#include "client/model/NCardTroopInven.h"

void NHeroTroopInGui::OnClick_TroopIn() {
    m_SendCardInst = NCardTroopInven::FindSelectCardInst();
    if (!m_SendCardInst || !m_SendCardInst->CardData()) {
        NTroopPlacement::Refuse(NUtil::Localize("NotExistCard"), *this);
        return;
    }
    // Kept in members because a front-line question's yes answer calls _SendTroopsCardChange
    // later, with no arguments.
    m_SendTroopType = NTroopPlacement::TargetTroopType();
    m_SelectTroopsNo = NTroopPlacement::TargetTroopsNo(m_TroopsNo);
    if (NTroopPlacement::ReadyToSend(*m_SendCardInst, m_SendTroopType, m_SelectTroopsNo, m_DeckSlot, *this)) {
        _SendTroopsCardChange();
    }
}

void NHeroTroopInGui::_SendTroopsCardChange() {
    NTroopPlacement::Send(m_SendCardInst, m_SendTroopType, m_SelectTroopsNo, m_DeckSlot);
}

void NHeroTroopInGui::ClearTroopInGuiList() {
    NTroopPlacement::ClearMarkers();
}
