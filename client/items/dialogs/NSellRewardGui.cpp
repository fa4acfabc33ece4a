/*
 * Shows what a sale brought in and which heroes and items were sold. Replies reach it through
 * ShowSale, which sets the gold labels at once but only appends the sold things to lists and
 * raises a flag. The next Update sees the flag and lays the whole grid out again from those lists,
 * reusing hidden slots before copying new ones. The gold before the sale is kept from the first
 * reply, so later replies need to bring only the new total.
 */
#include "client/items/dialogs/NSellRewardGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"

#include <string>

namespace {

// A label that is not wired is skipped, so a template may leave out one of the three gold lines.
void ShowGold(const eng::Ref<eng::GuiLabel>& label, std::int64_t gold) {
    if (eng::GuiLabel* text = label.Get()) {
        text->SetText(NUtil::GetMoneyString(std::to_string(gold)));
    }
}

// A hidden slot of that kind under the grid, or a new one from the template, shown and closed to taps; null
// when the template makes no such slot (the copy is dropped).
template <class Slot>
Slot* SoldSlot(eng::SceneObject& cells, const NObjectTemplate& prefab) {
    // The search stops at the first inactive child that has the wanted component. Active children
    // are already taken in this pass, and a hidden slot of the other kind yields null, so the loop
    // goes on.
    Slot* slot = nullptr;
    for (int i = 0; i < cells.ChildCount() && !slot; ++i) {
        eng::SceneObject* child = cells.GetChild(i);
        slot = child->ActiveSelf() ? nullptr : child->GetComponent<Slot>();
    }
    if (!slot) {
        eng::SceneObject* made = NGuiBase::AddChild(&cells, prefab, false);
        slot = made ? made->GetComponent<Slot>() : nullptr;
        if (made && !slot) {
            // Removed at once rather than later, so that the useless copy is not among the grid's
            // children when the next slot is placed.
            eng::World::DestroyImmediate(made);
            return nullptr;
        }
    }
    if (!slot) {
        return nullptr;
    }
    // Placed last, so that the grid keeps the order of the sale.
    slot->Owner().SetSiblingIndex(cells.ChildCount() - 1);
    // Moving each slot to the end also sorts reused ones. With hero slot A and item slot B left
    // from before and two heroes now sold, A moves last (B, A), a new hero slot C follows (B, A,
    // C), and B is then reused for the item (A, C, B).
    slot->Owner().SetActive(true);
    for (eng::GuiWidget* widget : slot->Owner().template GetComponentsInChildren<eng::GuiWidget>()) {
        widget->SetCollider(false);
    }
    return slot;
}

}  // namespace

void NSellRewardGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSellRewardGui>(this);
}

// The registration is dropped only when it still names this dialog, so a newer one that registered
// in the meantime keeps its place.
void NSellRewardGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSellRewardGui::UpdateSellItemResult(std::int64_t oldGold, std::int64_t newGold) {
    m_oldGold = oldGold;
    UpdateSellItemResult(newGold);
}

// The gain is counted from the kept gold, not from the previous reply. With 1000 before the sale,
// replies of 1500 and then 1800 show gains of 500 and then 800.
void NSellRewardGui::UpdateSellItemResult(std::int64_t newGold) {
    ShowGold(txtOldUserGold, m_oldGold);
    ShowGold(txtNewUserGold, newGold);
    ShowGold(txtOptainUserGold, newGold - m_oldGold);
}

// Only appends and marks the grid as stale, so several batches arriving before the next Update
// cost one rebuild.
void NSellRewardGui::AddMat(const std::vector<std::shared_ptr<NItemInstance>>& items) {
    m_SellItems.insert(m_SellItems.end(), items.begin(), items.end());
    m_NeedUpdate = true;
}

void NSellRewardGui::AddMat(const std::vector<std::shared_ptr<NCardInstance>>& heroes) {
    m_SellCards.insert(m_SellCards.end(), heroes.begin(), heroes.end());
    m_NeedUpdate = true;
}

void NSellRewardGui::Update() {
    NGuiBase::Update();
    if (m_NeedUpdate) {
        // Cleared before the rebuild, so that anything added during it would ask for another one.
        m_NeedUpdate = false;
        RefreshSellInfo();
    }
}

void NSellRewardGui::RefreshSellInfo() {
    eng::GuiGrid* grid = m_MatGrid.Get();
    if (!grid) {
        return;
    }
    eng::SceneObject& cells = grid->Owner();
    // Hiding the old slots is what frees them for SoldSlot. Without it each refresh would add a
    // second set beside the first, since the lists hold everything sold so far.
    NGuiBase::UnActiveChild(&cells);
    // A kind whose slot template was not found is left out of the grid, while the other kind is
    // still shown.
    if (m_MatCard) {
        for (const std::shared_ptr<NCardInstance>& hero : m_SellCards) {
            if (NUpdateCardInstInfo* slot = SoldSlot<NUpdateCardInstInfo>(cells, *m_MatCard)) {
                slot->SetCard_Inst(hero);
            }
        }
    }
    if (m_MatItem) {
        for (const std::shared_ptr<NItemInstance>& item : m_SellItems) {
            if (NUpdateItemInfo* slot = SoldSlot<NUpdateItemInfo>(cells, *m_MatItem)) {
                slot->SetItem_Inst(item);
            }
        }
    }
    // Done once, after the slots have their final order and visibility.
    grid->Reposition();
}

NSellRewardGui* NSellRewardGui::Push() {
    eng::SceneObject* object = NMessageBoxSlots::Push(NConstants::NSellRewardGui_Path);
    return object ? object->GetComponent<NSellRewardGui>() : nullptr;
}

void NSellRewardGui::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NSellRewardGui_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NSellRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        dialog->txtOldUserGold =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxOldGold", 120.0f));
        dialog->txtNewUserGold =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxNewGold", 90.0f));
        dialog->txtOptainUserGold =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxGetGold", 60.0f));
        auto* grid =
            NMessageBoxSlots::AddChild(root, "MatGrid", -240.0f, 10.0f)->AddComponent<eng::GuiGrid>();
        grid->SetCellWidth(100.0f);
        grid->SetCellHeight(100.0f);
        // Five cells of 100 take 500 of the frame's 600 width.
        grid->SetMaxPerLine(5);
        dialog->m_MatGrid = eng::Ref<eng::GuiGrid>(grid);
        dialog->m_MatItem = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
        dialog->m_MatCard = NObjectTemplate::Find(NConstants::Hero_CardInfoSmall_Path);
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -110.0f, dialog, "OnClick_Close", "Label_Ok");
    });
}
