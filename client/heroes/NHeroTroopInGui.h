#pragma once

#include "client/gui/NGuiAttachment.h"
#include "client/net/NTroopsNo.h"

// The slot widget the deck panel places over one formation position of the deck scene; it follows the
// position object (m_AttachObj).
class NHeroTroopInGui : public NGuiAttachment {
    ENG_CLASS(NHeroTroopInGui, NGuiAttachment)
public:
    // Keeps the deck slot (counted from 1) and the troop number the widget stands for.
    void InitTroopIn(int deckSlot, NTroopsNo troopsNo) {
        m_DeckSlot = deckSlot;
        m_TroopsNo = troopsNo;
    }
    int DeckSlot() const { return m_DeckSlot; }
    NTroopsNo TroopsNo() const { return m_TroopsNo; }

private:
    int m_DeckSlot = 0;
    NTroopsNo m_TroopsNo = NTroopsNo::TroopsNo_None;
};

ENG_OPERATIONS(NHeroTroopInGui)
