/*
 * Shows one hero's worn equipment in a fixed row of slots, with the hero's card, name and level
 * beside it. SetCardInst only stores the hero; ReflashItemInven and ReflashHeroInfo do the
 * drawing, and enabling the panel redraws the slots if a hero is set. Taps on the hero store the
 * selection in the session and then have the item manager change the stage. For an equip offer the
 * panel also places a candidate row on the slot that fits the item.
 */
#include "client/heroes/detail/NItemInvenGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NItemData.h"
#include "client/data/NItemType.h"
#include "client/items/screens/NItemDevilCristal.h"
#include "client/items/screens/NItemManager.h"
#include "client/items/screens/NPanelEquipSelectGui.h"
#include "client/items/screens/nItemUnLockGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NItemInvenGui::Start() {
    NGuiBase::Start();
    ReflashHeroInfo();
}

void NItemInvenGui::OnEnable() {
    NGuiBase::OnEnable();
    StartTask(ReflashItemInvenOnShow());
}

eng::Task NItemInvenGui::ReflashItemInvenOnShow() {
    // Without a hero an enable leaves the slots as they were; a direct call to ReflashItemInven is
    // what empties them.
    if (m_CardInst) {
        ReflashItemInven();
    }
    // The co_await makes this function a coroutine; without it the body would have to return a
    // Task itself.
    co_await eng::NextFrame{};
}

void NItemInvenGui::SetCardInst(std::shared_ptr<NCardInstance> cardInst) {
    if (cardInst != m_CardInst) {
        // Another hero makes the drawn slots out of date. Setting the same hero again keeps the
        // flag, and in neither case is anything redrawn here.
        m_UpdateFlag = false;
    }
    m_CardInst = std::move(cardInst);
}

void NItemInvenGui::ReflashItemInven() {
    for (std::size_t i = 0; i < kEquipTypes; ++i) {
        NUpdateItemInfo* slot = mItemInfo[i].Get();
        if (!slot) {
            continue;
        }
        // The slots stand in the order of the item types, which start at 1: slot 0 is type 1 and
        // slot 4 is type 5. Reordering mItemInfo or the enum alone would put items in the wrong
        // slots.
        const auto type = static_cast<NItemType>(static_cast<int>(i) + 1);
        slot->m_EquipType = type;
        slot->SetItem_Inst(m_CardInst ? m_CardInst->GetEquipItem(type) : nullptr);
        // The ring opens at level 25 and the necklace at 30; the other slots are always open. Without a hero
        // no level opened the ring or the necklace.
        const bool open = type == NItemType::Ring       ? m_CardInst && m_CardInst->IsRingUnLock()
                          : type == NItemType::Necklace ? m_CardInst && m_CardInst->IsNecklaceUnLock()
                                                        : true;
        if (eng::SceneObject* lock = slot->m_objLock.Get()) {
            lock->SetActive(!open);
        }
        PlayUnLockEffect(*slot, type);
    }
    // Stays false when the slots were drawn without a hero, so an empty panel does not count as up
    // to date.
    m_UpdateFlag = m_CardInst != nullptr;
}

void NItemInvenGui::PlayUnLockEffect(NUpdateItemInfo& slot, NItemType type) {
    // Checked before the pending flag is touched: a refresh while the panel is hidden must not use
    // up the effect, which then waits for a refresh the player can see.
    if (!m_CardInst || !Owner().ActiveInHierarchy() ||
        (type != NItemType::Ring && type != NItemType::Necklace)) {
        return;
    }
    // A reference into the hero, so that clearing it below is remembered there. A later refresh,
    // or another panel showing the same hero, then does not play the effect again.
    bool& pending =
        type == NItemType::Ring ? m_CardInst->m_IsRingUnLockEffect : m_CardInst->m_IsNecklaceUnLockEffect;
    const bool play = pending;
    pending = false;
    // The flag is already cleared here, so a panel without an effect template uses up the pending
    // effect without showing it.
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
    if (NUpdateCardInstInfo* card = mCardInfo.Get()) {
        card->SetCard_Inst(m_CardInst);
        card->UpdateByCardInst();
    }
    if (eng::GuiLabel* name = m_lbHeroName.Get()) {
        name->SetText(m_CardInst ? m_CardInst->GetCardName() : std::string());
    }
    if (eng::GuiLabel* level = m_lbHeroLevel.Get()) {
        level->SetText(m_CardInst ? "Lv." + std::to_string(m_CardInst->Level()) : std::string());
    }
}

std::shared_ptr<NItemInstance> NItemInvenGui::FindItemInfoByItemType(NItemType itemType) const {
    for (const eng::Ref<NUpdateItemInfo>& ref : mItemInfo) {
        const NUpdateItemInfo* slot = ref.Get();
        // Compares the type of the item shown, not the slot's m_EquipType, so an empty slot never
        // matches.
        if (slot && slot->Item_Inst() && slot->Item_Data() && slot->Item_Data()->m_ItemType == itemType) {
            return slot->Item_Inst();
        }
    }
    return nullptr;
}

void NItemInvenGui::HeroSelected(bool select) {
    if (NUpdateCardInstInfo* card = mCardInfo.Get()) {
        card->SetSelected(select, true);
    }
}

void NItemInvenGui::OnClick_OpenDetail() {
    NSession* session = NSession::sm_Session();
    NItemManager* manager = NItemManager::sm_Instance.Get();
    // Everything is checked before the selection is written, so a tap that cannot change the stage
    // leaves the session's selected hero alone.
    if (!session || !m_CardInst || !manager) {
        return;
    }
    session->SetSelectCardGuid(m_CardInst->CardGuid());
    manager->ChangeToDetail();
}

void NItemInvenGui::OnClick_Hero() {
    NSession* session = NSession::sm_Session();
    NItemManager* manager = NItemManager::sm_Instance.Get();
    if (!session || !m_CardInst || !manager) {
        return;
    }
    session->SetSelectCardGuid(m_CardInst->CardGuid());
    // While the devil-crystal dialog is open the same tap leads to its screen instead. The hero is
    // already selected by then, and the session action is left unset on this path.
    if (NItemDevilCristal::sm_Instance) {
        manager->ChangeToDevilCrystal();
        return;
    }
    session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
    manager->ChangeToDetail();
}

NPanelEquipSelectGui* NItemInvenGui::AddPanelEquipSelectGui(const std::shared_ptr<NItemInstance>& itemInst) {
    if (!itemInst || !itemInst->ItemData()) {
        return nullptr;
    }
    const int position = NCardInstance::GetItemEquipPartIndex(itemInst.get());
    // An index outside 0 to kEquipTypes - 1 has no slot on this panel, so the item gets no row.
    if (position < 0 || static_cast<std::size_t>(position) >= kEquipTypes) {
        return nullptr;
    }
    NUpdateItemInfo* slot = mItemInfo[static_cast<std::size_t>(position)].Get();
    if (!slot) {
        return nullptr;
    }
    const std::optional<NObjectTemplate> rowTemplate =
        NObjectTemplate::Find(NConstants::NPanelEquipSelectGui_Path);
    if (!rowTemplate) {
        eng::Log::Error(std::string("AddPanelEquipSelectGui: ") + NConstants::NPanelEquipSelectGui_Path +
                        " not found.");
        return nullptr;
    }
    eng::SceneObject* object = rowTemplate->Instantiate(&slot->Owner());
    auto* row = object ? object->GetComponent<NPanelEquipSelectGui>() : nullptr;
    if (!row) {
        return nullptr;
    }
    object->SetLocalPosition({0.0f, 0.0f, 0.0f});
    const eng::SceneObject* lock = slot->m_objLock.Get();
    // A copy of the lock's state at this moment; a later change of the lock does not reach the
    // row. A slot without a lock object counts as unlocked.
    row->m_ItemLock = lock && lock->ActiveSelf();
    return row;
}
