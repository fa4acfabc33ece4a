/*
 * Lists the held items whose index matches one material and lets a click toggle each of them in
 * NItemInven's material choice. UpdateGui builds the slots, CheckMatIteminfo takes a click through
 * its questions, and SetChangeMaterial makes the choice. The inventory holds the choice and the
 * slots only mirror it, so a change there is followed by UpdateSelect and RedrawOpener. The
 * clicked slot is kept in m_selectUpdteItemInfo while a message box is open, because the box's yes
 * calls back by method name with no item.
 */
#include "client/items/crafting/NItemCombineUseMaterialGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/items/crafting/NItemCombineObject.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"

void NItemCombineUseMaterialGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemCombineUseMaterialGui>(this);
}

void NItemCombineUseMaterialGui::OnDestroy() {
    NGuiBase::OnDestroy();
    m_selectCombineObject.Reset();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemCombineUseMaterialGui::UpdateGui(NItemCombineObject* obj,
                                           const std::shared_ptr<const NItemData>& itemData) {
    // A null node leaves the opener from an earlier call in place, so RedrawOpener still reaches
    // it.
    if (obj) {
        m_selectCombineObject = eng::Ref<NItemCombineObject>(obj);
    }
    eng::GuiGrid* grid = m_Grid.Get();
    const NItemInven& items = NItemInven::Instance();
    for (const NItemInven::ItemPtr& item : items.Items()) {
        // Without a material row or a grid every item is skipped and no slot is made. The match is
        // by item index, so several stacks of the same kind each get their own slot.
        if (!itemData || !grid || item->ItemIndex() != itemData->m_ItemIndex) {
            continue;
        }
        // With a template the slot is a copy of it; otherwise a bare object with just the slot
        // component stands in.
        eng::SceneObject* object = m_objet ? m_objet->Instantiate(&grid->Owner()) : nullptr;
        if (!object) {
            object = eng::SceneObject::Create("ItemSlot", &grid->Owner());
            object->AddComponent<NUpdateItemInfo>();
        }
        object->SetActive(true);
        NUpdateItemInfo* slot = object->GetComponent<NUpdateItemInfo>();
        if (!slot) {
            continue;
        }
        slot->SetItem_Inst(item);
        slot->SetSelected(items.IsSelectMaterial(item->ItemSeq()));
        m_itemInfoList.emplace_back(slot);
    }
    if (eng::SceneObject* none = m_NoneMat.Get()) {
        none->SetActive(m_itemInfoList.empty());
    }
    // The grid is laid out before the scroll view is reset, so the reset happens over cells
    // already in place.
    if (grid) {
        grid->Reposition();
    }
    if (eng::GuiScrollView* scroll = m_Scroll.Get()) {
        scroll->ResetPosition();
    }
}

// The node is redrawn from its own material data, so nothing happens once it is gone or while it
// holds none.
void NItemCombineUseMaterialGui::RedrawOpener() {
    if (NItemCombineObject* node = m_selectCombineObject.Get(); node && node->MatData()) {
        node->UpdateGui(node->MatData(), true);
    }
}

// The tests run in a fixed order and the first that applies ends the click: empty slot, item that
// is not free to use, locked item, already chosen, recipe full, enhanced item. Moving one changes
// which question the player sees first.
bool NItemCombineUseMaterialGui::CheckMatIteminfo(NUpdateItemInfo* info) {
    const std::shared_ptr<NItemInstance> item = info ? info->Item_Inst() : nullptr;
    if (!item) {
        return true;
    }
    // Stored before any question opens, because SetChangeMaterial and Event_ItmeUnLock take no
    // argument and find the item through this reference.
    m_selectUpdteItemInfo = eng::Ref<NUpdateItemInfo>(info);
    // An item that is both not free and locked passes over this branch and gets the unlock
    // question below; the popup is for unlocked items only.
    if (!NItemInven::IsFreeCombineMaterial(*item) && !item->IsLock()) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* opened = manager ? manager->PushDialog(NPeriodCardUnLockPopup::kPath,
                                                                 GameLoad::CachingType::Mortality_LoadStep)
                                           : nullptr;
        if (NPeriodCardUnLockPopup* popup =
                opened ? opened->GetComponent<NPeriodCardUnLockPopup>() : nullptr) {
            StartTask(popup->Load_Gui(item, NUtil::Localize("Label_TimeLimit_Guide_2")));
        }
        return false;
    }
    if (item->IsLock()) {
        NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Item_Combine_ItemUnlock"),
                                              NMessageBoxSlots::MakeRecord(this, "Event_ItmeUnLock"),
                                              std::nullopt);
        return false;
    }
    NItemInven& items = NItemInven::Instance();
    // Giving back comes before the limit test, so a chosen stack can be released even when no more
    // can be taken.
    if (items.IsSelectMaterial(item->ItemSeq())) {
        items.UnSelectMaterial(item->ItemSeq());
        UpdateSelect();
        RedrawOpener();
        return false;
    }
    if (!items.IsCanSelectMaterial(item->ItemSeq())) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("CantSelectNoMore"), nullptr, "");
        return false;
    }
    // An item at level 0 is chosen at once. From level 1 up the player is asked, and the yes runs
    // the same SetChangeMaterial.
    if (item->GetItemEnhance() < 1) {
        SetChangeMaterial();
        return true;
    }
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Label_Item_EnhanceItem_Use"),
                                          NMessageBoxSlots::MakeRecord(this, "SetChangeMaterial"),
                                          std::nullopt);
    return false;
}

// Runs directly from a click or later as the answer to a question, so the slot and its item are
// looked up again here; if either has gone in the meantime, nothing is chosen.
void NItemCombineUseMaterialGui::SetChangeMaterial() {
    const NUpdateItemInfo* info = m_selectUpdteItemInfo.Get();
    const std::shared_ptr<NItemInstance> item = info ? info->Item_Inst() : nullptr;
    if (!item) {
        return;
    }
    // SelectMaterial has the last word: the earlier limit test may be out of date by the time the
    // player answers, so a refusal here shows the same notice.
    if (!NItemInven::Instance().SelectMaterial(item->ItemSeq())) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("CantSelectNoMore"), nullptr, "");
        return;
    }
    UpdateSelect();
    RedrawOpener();
}

void NItemCombineUseMaterialGui::Event_ItmeUnLock() {
    const NUpdateItemInfo* info = m_selectUpdteItemInfo.Get();
    NSession* session = NSession::Existing();
    if (session && info && info->Item_Inst()) {
        // The false asks for the unlocked state. The item's choice is not touched here; the player
        // has to click the slot again to choose it.
        StartTask(session->Process_ItemLockOrUnLock(info->Item_Inst()->ItemGuid(), false));
    }
}

// Each mark is read afresh from the inventory rather than toggled, so it can be called at any time
// and repeated without harm.
void NItemCombineUseMaterialGui::UpdateSelect() {
    const NItemInven& items = NItemInven::Instance();
    for (const eng::Ref<NUpdateItemInfo>& ref : m_itemInfoList) {
        if (NUpdateItemInfo* slot = ref.Get(); slot && slot->Item_Inst()) {
            slot->SetSelected(items.IsSelectMaterial(slot->Item_Inst()->ItemSeq()));
        }
    }
}

void NItemCombineUseMaterialGui::UpdateItemInfo(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    for (const eng::Ref<NUpdateItemInfo>& ref : m_itemInfoList) {
        // Slots are matched by sequence and not by pointer, since the item passed in may be a
        // different object for the same stack.
        if (NUpdateItemInfo* slot = ref.Get();
            slot && slot->Item_Inst() && slot->Item_Inst()->ItemSeq() == item->ItemSeq()) {
            slot->SetItem_Inst(item);
        }
    }
}

// Redraws only the last clicked slot and the opener; the choice marks are left to UpdateSelect.
void NItemCombineUseMaterialGui::UpdateCombineObjectGui() {
    if (NUpdateItemInfo* slot = m_selectUpdteItemInfo.Get()) {
        slot->ReflashItem();
    }
    if (NItemCombineObject* node = m_selectCombineObject.Get(); node && node->MatData()) {
        node->UpdateGui(node->MatData(), false);
    }
}

void NItemCombineUseMaterialGui::RegisterTemplate() {
    // One held piece: its picture, name and enhance level, the mark of a chosen one; a tap chooses it or
    // gives it back (the picker had no slot of its own, so its pieces stood bare and took no tap).
    NObjectTemplate::Register(kSlotPath, "UI", [](eng::SceneObject& root) {
        root.SetName("ItemSlot");
        auto* picture = root.AddComponent<eng::GuiSprite>();
        picture->SetDimensions(90, 90);
        picture->SetCollider(true);
        auto* slot = root.AddComponent<NUpdateItemInfo>();
        slot->SpIcon = eng::Ref<eng::GuiSprite>(picture);
        slot->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", 0.0f, -60.0f, 180));
        slot->TxEnchant = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxEnchant", 0.0f, 30.0f, 80));
        eng::SceneObject* chosen = NMessageBoxSlots::AddChild(root, "Select", 30.0f, -30.0f);
        auto* mark = chosen->AddComponent<eng::GuiSprite>();
        mark->SetSpriteName("icon_check");
        mark->SetDimensions(30, 30);
        chosen->SetActive(false);
        slot->m_objSelect = eng::Ref<eng::SceneObject>(chosen);
        // The click is bound to the slot component and not to the picker.
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(slot, "OnClick_CombineChange");
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* picker = root.AddComponent<NItemCombineUseMaterialGui>();
        NMessageBoxSlots::BuildFrame(root, *picker, 700, 500);
        eng::SceneObject* view = eng::SceneObject::Create("ScrollView", &root);
        picker->m_Scroll = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
        grid->SetMaxPerLine(5);
        grid->SetCellWidth(130.0f);
        grid->SetCellHeight(140.0f);
        picker->m_Grid = eng::Ref<eng::GuiGrid>(grid);
        picker->m_objet = NObjectTemplate::Find(kSlotPath);
        eng::SceneObject* none = eng::SceneObject::Create("NoneMat", &root);
        NMessageBoxSlots::AddLabel(*none, "lbNone", 0.0f)->SetText("-");
        none->SetActive(false);
        picker->m_NoneMat = eng::Ref<eng::SceneObject>(none);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -210.0f, picker, "OnClick_Close", "Tag_Confirm");
    });
}
