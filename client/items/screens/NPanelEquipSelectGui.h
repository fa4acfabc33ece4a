#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NCardInstance;
class NItemInstance;

// The equipment picker over a hero's frame: the item the player chose on the item screen, offered to that
// hero. A charm goes on the hero's worn item of its type; another item is put on the hero, or compared with
// the worn one of its type first.
class NPanelEquipSelectGui : public NGuiBase {
    ENG_CLASS(NPanelEquipSelectGui, NGuiBase)
public:
    std::shared_ptr<NCardInstance> m_CardInst;
    std::shared_ptr<NItemInstance> m_ItemInst;
    // The target slot is still closed by the hero's level (ring below 25, necklace below 30).
    bool m_ItemLock = false;

    void OnClick_EquipSelectGui();
};

ENG_OPERATIONS(NPanelEquipSelectGui, ENG_OP(OnClick_EquipSelectGui))
