#pragma once

#include "client/gui/NGuiAttachment.h"
#include "client/model/NCardInstance.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <memory>

// A deck slot over the 3D deck stage, attached to the hero standing in it or to the empty formation
// position: it takes a dragged hero under the placement rules and starts the troop change.
class NPlayerSelectGui : public NGuiAttachment {
    ENG_CLASS(NPlayerSelectGui, NGuiAttachment)
public:
    // The deck slot the target stands for, counted from 1.
    int DeckSlot() const { return m_DeckSlot; }
    void SetDeckSlot(int slot) { m_DeckSlot = slot; }
    // The hero standing in the slot; a drop replaces it with the dropped hero.
    const std::shared_ptr<NCardInstance>& SendCardInst() const { return m_SendCardInst; }
    void SetSendCardInst(std::shared_ptr<NCardInstance> card) { m_SendCardInst = std::move(card); }
    // The hero of the change being prepared: the one dropped last, else the one standing in the slot.
    const std::shared_ptr<NCardInstance>& PendingCardInst() const { return m_SendCardInst; }
    TroopType SendTroopType() const { return m_SendTroopType; }
    NTroopsNo SelectTroopsNo() const { return m_SelectTroopsNo; }

    // Whether the slot stands in the front line of the formation; invasion troops have one front slot
    // fewer.
    static bool IsFrontSlot(NFormationType formation, TroopType troopType, int slot);

    // A hero dropped on the target. The rules run in order and the first that applies ends the drop: the
    // troop entry check, a missing data row, one family per troop (per all invasion troops), the slot the
    // hero already holds, and the front-line warnings; otherwise the change is sent.
    virtual void OnDragDropRelease(std::shared_ptr<NCardInstance> cardInst);
    // Sends the prepared change; also the yes answer of the front-line warnings.
    void _SendTroopsCardChange();
    // The OK answer of a refused drop: the deck panel's slot widgets go.
    void ClearTroopInGuiList();
    // A tap on the target: the hero standing there opens in the hero detail, unless the screen already shows
    // a detail.
    void OnClick_SelectPlayer();

private:
    void Refuse(std::string_view text);

    int m_DeckSlot = 0;
    std::shared_ptr<NCardInstance> m_SendCardInst;
    TroopType m_SendTroopType = TroopType::None;
    NTroopsNo m_SelectTroopsNo = NTroopsNo::TroopsNo_None;
};

ENG_OPERATIONS(NPlayerSelectGui, ENG_OP(_SendTroopsCardChange), ENG_OP(ClearTroopInGuiList),
               ENG_OP(OnClick_SelectPlayer))
