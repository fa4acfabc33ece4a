#include "client/items/screens/NItemInvenGui.h"

#include "client/data/NItemType.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/items/screens/NPanelEquipSelectGui.h"
#include "client/items/screens/nItemUnLockGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NItemInvenGui::ReflashItemInven() {
    for (std::size_t i = 0; i < kEquipTypes; ++i) {
        NUpdateItemInfo* slot = m_EquipSlots[i].Get();
        if (!slot) {
            continue;
        }
        const auto type = static_cast<NItemType>(static_cast<int>(i) + 1);
        slot->m_EquipType = type;
        slot->SetItem_Inst(m_CardInst ? m_CardInst->GetEquipItem(type) : nullptr);
        // The ring opens at level 25 and the necklace at 30; the other slots are always open.
        const bool open = !m_CardInst || (type == NItemType::Ring       ? m_CardInst->IsRingUnLock()
                                          : type == NItemType::Necklace ? m_CardInst->IsNecklaceUnLock()
                                                                        : true);
        if (eng::SceneObject* lock = slot->m_objLock.Get()) {
            lock->SetActive(!open);
        }
        PlayUnLockEffect(*slot, type);
    }
}

void NItemInvenGui::PlayUnLockEffect(NUpdateItemInfo& slot, NItemType type) {
    if (!m_CardInst || !Owner().ActiveInHierarchy() ||
        (type != NItemType::Ring && type != NItemType::Necklace)) {
        return;
    }
    bool& pending =
        type == NItemType::Ring ? m_CardInst->m_IsRingUnLockEffect : m_CardInst->m_IsNecklaceUnLockEffect;
    const bool play = pending;
    pending = false;
    if (!play || !m_UnLockEffect) {
        return;
    }
    if (eng::SceneObject* effect = m_UnLockEffect->Instantiate(&slot.Owner())) {
        effect->SetLocalPosition({0.0f, 0.0f, 0.0f});
        if (auto* unlock = effect->GetComponent<nItemUnLockGui>()) {
            unlock->InitItemUnLockGui(m_CardInst, type);
        }
        effect->SetActive(true);
    }
}

void NItemInvenGui::ReflashHeroInfo() {
    if (eng::GuiLabel* name = m_lbHeroName.Get()) {
        name->SetText(m_CardInst ? m_CardInst->GetCardName() : std::string());
    }
    if (eng::GuiLabel* level = m_lbHeroLevel.Get()) {
        level->SetText(m_CardInst ? "Lv." + std::to_string(m_CardInst->Level()) : std::string());
    }
}

NPanelEquipSelectGui* NItemInvenGui::AddPanelEquipSelectGui(const std::shared_ptr<NItemInstance>& itemInst) {
    if (!itemInst || !itemInst->ItemData()) {
        return nullptr;
    }
    const int position = NCardInstance::GetItemEquipPartIndex(itemInst.get());
    if (position < 0 || static_cast<std::size_t>(position) >= kEquipTypes) {
        return nullptr;
    }
    NUpdateItemInfo* slot = m_EquipSlots[static_cast<std::size_t>(position)].Get();
    if (!slot) {
        return nullptr;
    }
    auto* row = eng::SceneObject::Create("EquipSelect", &slot->Owner())->AddComponent<NPanelEquipSelectGui>();
    const eng::SceneObject* lock = slot->m_objLock.Get();
    row->m_ItemLock = lock && lock->ActiveSelf();
    return row;
}
