#include "client/items/screens/NHeroDetailItemFrameGui.h"

#include "client/data/NItemType.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"

void NHeroDetailItemFrameGui::UpdateGui() {
    for (std::size_t i = 0; i < kEquipTypes; ++i) {
        NUpdateItemInfo* slot = m_EquipSlots[i].Get();
        if (!slot) {
            continue;
        }
        const auto type = static_cast<NItemType>(static_cast<int>(i) + 1);
        slot->m_EquipType = type;
        slot->SetItem_Inst(m_CardInst ? m_CardInst->GetEquipItem(type) : nullptr);
    }
}

void NHeroDetailItemFrameGui::SetHeroSelect(bool select) {
    m_HeroSelect = select;
    if (eng::SceneObject* mark = m_objHeroSelect.Get()) {
        mark->SetActive(select);
    }
}
