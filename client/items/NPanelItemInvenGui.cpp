#include "client/items/NPanelItemInvenGui.h"

#include "client/app/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/shop/NOkPriceDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

constexpr std::uint8_t kLastEquipFilter = 6;

std::uint32_t Capacity() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user ? user->BaseInfo().item_inven_max_count : 0;
}

}  // namespace

void NPanelItemInvenGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelItemInvenGui>(this);
}

void NPanelItemInvenGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelItemInvenGui::OpenItemInven(std::uint8_t filter) {
    m_SelectFilterType = filter <= kLastEquipFilter ? filter : 0;
    UpdateItemInvenGuiBySession();
}

void NPanelItemInvenGui::UpdateItemInven() {
    NItemInven& items = NItemInven::Instance();
    if (items.Dirty) {
        items.UpdateItemInven();
        return;
    }
    UpdateItemInvenGuiBySession();
}

bool NPanelItemInvenGui::Shows(const NItemInstance& item) const {
    return m_SelectFilterType == 0 || static_cast<int>(item.GetItemType()) == m_SelectFilterType;
}

std::vector<NUpdateItemInfo*> NPanelItemInvenGui::Slots() const {
    std::vector<NUpdateItemInfo*> slots;
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid) {
        return slots;
    }
    eng::SceneObject& rows = grid->Owner();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        eng::SceneObject* row = rows.GetChild(i);
        if (!row->ActiveSelf()) {
            continue;
        }
        if (auto* slot = row->GetComponent<NUpdateItemInfo>()) {
            slots.push_back(slot);
        }
    }
    return slots;
}

NUpdateItemInfo* NPanelItemInvenGui::AddSlot(const std::shared_ptr<NItemInstance>& item) {
    eng::GuiGrid* grid = m_Grid.Get();
    if (!grid || !item) {
        return nullptr;
    }
    // A hidden slot left by an earlier rebuild is used again before a new one is made.
    eng::SceneObject* row = nullptr;
    eng::SceneObject& rows = grid->Owner();
    for (int i = 0; i < rows.ChildCount() && !row; ++i) {
        eng::SceneObject* child = rows.GetChild(i);
        if (!child->ActiveSelf() && child->GetComponent<NUpdateItemInfo>()) {
            row = child;
        }
    }
    if (!row && m_ItemSlotPrefab) {
        row = NGuiBase::AddChild(&rows, *m_ItemSlotPrefab, false);
    }
    if (!row) {
        row = eng::SceneObject::Create("ItemSlot", &rows);
        row->AddComponent<NUpdateItemInfo>();
    }
    row->SetActive(true);
    auto* slot = row->GetComponent<NUpdateItemInfo>();
    if (slot) {
        slot->SetItem_Inst(item);
    }
    return slot;
}

void NPanelItemInvenGui::Reposition() {
    if (eng::GuiGrid* grid = m_Grid.Get()) {
        grid->Reposition();
    }
}

void NPanelItemInvenGui::UpdateItemInvenGuiBySession() {
    for (NUpdateItemInfo* slot : Slots()) {
        slot->SetItem_Inst(nullptr);
        slot->Owner().SetActive(false);
    }
    for (const auto& item : NItemInven::Instance().Items()) {
        if (item && Shows(*item)) {
            AddSlot(item);
        }
    }
    Reposition();
    UpdateItemCounter();
}

void NPanelItemInvenGui::UpdateItemInfo(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    for (NUpdateItemInfo* slot : Slots()) {
        if (slot->Item_Inst() && slot->Item_Inst()->ItemSeq() == item->ItemSeq()) {
            slot->SetItem_Inst(item);
        }
    }
}

void NPanelItemInvenGui::RemoveItemInstToGrid(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    if (NUpdateItemInfo* slot = FindItemInfo(item->ItemGuid())) {
        // Off the grid at once, so that neither a lookup nor a new slot of this frame takes it; the object
        // goes at the frame's end.
        eng::SceneObject& row = slot->Owner();
        row.SetActive(false);
        row.SetParent(nullptr);
        eng::World::Destroy(&row);
    }
    Reposition();
    UpdateItemCounter();
}

eng::Task NPanelItemInvenGui::ReflashItemInvenGuiCo(std::shared_ptr<NItemInstance> added,
                                                    std::shared_ptr<NItemInstance> removed) {
    if (added && Shows(*added) && !FindItemInfo(added->ItemGuid())) {
        AddSlot(added);
    }
    if (removed) {
        RemoveItemInstToGrid(removed);
    }
    co_await eng::NextFrame();
    for (NUpdateItemInfo* slot : Slots()) {
        slot->ReflashItem();
    }
    Reposition();
    UpdateItemCounter();
}

NUpdateItemInfo* NPanelItemInvenGui::FindItemInfo(std::string_view guid) const {
    for (NUpdateItemInfo* slot : Slots()) {
        if (slot->Item_Inst() && slot->Item_Inst()->ItemGuid() == guid) {
            return slot;
        }
    }
    return nullptr;
}

void NPanelItemInvenGui::UpdateItemCounter() {
    if (eng::GuiLabel* count = m_lbItemCount.Get()) {
        count->SetText(std::to_string(NItemInven::Instance().ItemCount()));
    }
    const std::uint32_t capacity = Capacity();
    if (eng::GuiLabel* max = m_lbItemMax.Get()) {
        max->SetText(eng::TextFormat::Format("/{0}", capacity));
    }
    if (eng::GuiButton* button = m_BtnExtend.Get()) {
        const bool enabled =
            capacity < static_cast<std::uint32_t>(NConstantsCS::Restriction::MaxInvenItemCount);
        button->SetIsEnabled(enabled);
        button->SetState(enabled ? eng::GuiButton::State::Normal : eng::GuiButton::State::Disabled);
    }
}

void NPanelItemInvenGui::OnClick_TryExtend() {
    const std::uint32_t capacity = Capacity();
    if (!NUserInstance::sm_Instance ||
        capacity >= static_cast<std::uint32_t>(NConstantsCS::Restriction::MaxInvenItemCount)) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("ERROR_BOXEXTEND_MAX_ITEM"), nullptr, {});
        return;
    }
    NOkPriceDlg* dialog = NOkPriceDlg::Push();
    if (!dialog) {
        return;
    }
    dialog->m_strCaption = NUtil::Localize("ItemInven_Extend");
    dialog->m_strBtnDesc = NUtil::Localize("Extend");
    dialog->m_strContent = eng::TextFormat::Format(NUtil::Localize("ItemInven_Extend_Ask"),
                                                   NConstantsCS::ItemInven::EXTEND_COUNT, capacity,
                                                   NConstantsCS::Restriction::MaxInvenItemCount);
    dialog->AddPrice(WealthType::Ruby, NConstantsCS::ItemInven::EXTEND_RUBY_FACTOR);
    dialog->SetEvent(this, "TryExtend");
}

void NPanelItemInvenGui::TryExtend() {
    // The balance check reports a shortfall itself.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, NConstantsCS::ItemInven::EXTEND_RUBY_FACTOR,
                                           2)) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_InvenExtend(true));
    }
}
