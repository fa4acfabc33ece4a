/*
 * Takes a hero dropped on a deck slot through the entry check and the placement rules, then hands
 * the troop change to NTroopPlacement. The drop handler keeps the hero, troop type and troop
 * number in members, because _SendTroopsCardChange takes no arguments and reads them back, even
 * when it runs later as the answer to a warning.
 */
#include "client/heroes/NPlayerSelectGui.h"

#include "client/base/NUtil.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/NTroopPlacement.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"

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
    // Stored ahead of the data row check, so even a drop refused below leaves this hero as the one
    // a tap opens.
    m_SendCardInst = cardInst;
    if (!cardInst->CardData()) {
        Refuse(NUtil::Localize("NotExistCard"));
        return;
    }
    m_SendTroopType = NTroopPlacement::TargetTroopType();
    m_SelectTroopsNo =
        NTroopPlacement::TargetTroopsNo(static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()));
    if (NTroopPlacement::ReadyToSend(*cardInst, m_SendTroopType, m_SelectTroopsNo, m_DeckSlot, *this)) {
        _SendTroopsCardChange();
    }
}

void NPlayerSelectGui::_SendTroopsCardChange() {
    NTroopPlacement::Send(m_SendCardInst, m_SendTroopType, m_SelectTroopsNo, m_DeckSlot);
}

void NPlayerSelectGui::ClearTroopInGuiList() {
    NTroopPlacement::ClearMarkers();
}

void NPlayerSelectGui::OnClick_SelectPlayer() {
    const NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    if (!m_SendCardInst || !root || root->HeroDetailMode() == NHeroDetailMode::Detail) {
        return;
    }
    // The guid goes into the session before the switch, since ChangeToDetail is given no hero.
    if (NSession* session = NSession::Existing()) {
        session->SetSelectCardGuid(m_SendCardInst->CardGuid());
    }
    if (NHeroManager* manager = NHeroManager::sm_Instance.Get()) {
        manager->ChangeToDetail();
    }
}

void NPlayerSelectGui::Refuse(std::string_view text) {
    NTroopPlacement::Refuse(text, *this);
}
