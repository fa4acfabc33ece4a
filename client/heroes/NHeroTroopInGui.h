#pragma once

#include "client/gui/NGuiAttachment.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <memory>

class NCardInstance;

// The troop-in marker the deck panel places over one formation position of the deck scene (it follows the
// position object, m_AttachObj): a tap puts the selected hero (NSession::SelectCardGuid) into that slot
// under the placement rules and sends the troop change.
class NHeroTroopInGui : public NGuiAttachment {
    ENG_CLASS(NHeroTroopInGui, NGuiAttachment)
public:
    // Keeps the deck slot (counted from 1) and the troop number the marker stands for.
    void InitTroopIn(int deckSlot, NTroopsNo troopsNo) {
        m_DeckSlot = deckSlot;
        m_TroopsNo = troopsNo;
    }
    int DeckSlot() const { return m_DeckSlot; }
    NTroopsNo TroopsNo() const { return m_TroopsNo; }

    // The tap (also the deck-in tutorial's step): refuses, asks about the front line, or sends at once.
    virtual void OnClick_TroopIn();
    // Sends the prepared change; also the yes answer of the front-line questions.
    void _SendTroopsCardChange();
    // The OK answer of a refusal: the deck panel's markers go and the deck slots' drop targets come back.
    void ClearTroopInGuiList();

    // The change the last tap prepared.
    const std::shared_ptr<NCardInstance>& SendCardInst() const { return m_SendCardInst; }
    TroopType SendTroopType() const { return m_SendTroopType; }
    NTroopsNo SelectTroopsNo() const { return m_SelectTroopsNo; }

private:
    int m_DeckSlot = 0;
    NTroopsNo m_TroopsNo = NTroopsNo::TroopsNo_None;
    std::shared_ptr<NCardInstance> m_SendCardInst;
    TroopType m_SendTroopType = TroopType::Troop_Base;
    NTroopsNo m_SelectTroopsNo = NTroopsNo::TroopsNo_None;
};

ENG_OPERATIONS(NHeroTroopInGui, ENG_OP(OnClick_TroopIn), ENG_OP(_SendTroopsCardChange),
               ENG_OP(ClearTroopInGuiList))
