#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NCardInstance;
class NItemInstance;

// A candidate row under a hero's equipment slot: the item the player chose, offered to that hero. A charm
// goes on the hero's worn item of its type; another item is put on the hero, or compared with the worn one of
// its type first.
class NPanelEquipSelectGui : public NGuiBase {
    ENG_CLASS(NPanelEquipSelectGui, NGuiBase)
public:
    std::shared_ptr<NCardInstance> m_CardInst;
    std::shared_ptr<NItemInstance> m_ItemInst;
    int m_Slot = 0;
    // The hero's worn item of the candidate's type when the row was tapped.
    std::shared_ptr<NItemInstance> m_AlreadyItemInstTemp;
    // The target slot is still closed by the hero's level (ring below 25, necklace below 30).
    bool m_ItemLock = false;

    void InitInfo(std::shared_ptr<NCardInstance> cardInst, std::shared_ptr<NItemInstance> itemInst,
                  int nSlot);
    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    const std::shared_ptr<NItemInstance>& ItemInst() const { return m_ItemInst; }
    void OnClick_EquipSelectGui();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelEquipSelectGui, ENG_OP(OnClick_EquipSelectGui))
