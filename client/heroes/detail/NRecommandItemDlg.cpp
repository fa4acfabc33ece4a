/*
 * Shows a hero's recommended item sets by giving each row the entry of the hero's key list that
 * the row's own index names. Start queues the first fill for the end of the frame, which leaves
 * the opener time to set m_CardInst after pushing the dialog. UpdateGui then looks up each key and
 * hands the entry to the row, which spreads it over its item slots. Rows of locked grades are
 * hidden before the first fill and again after each row is shown, because showing a row would undo
 * the hiding.
 */
#include "client/heroes/detail/NRecommandItemDlg.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemRecommandData.h"
#include "client/data/NPolicyLockContent.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/heroes/detail/NRecommandItemObject.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>

namespace {

void ShowRow(const eng::Ref<NRecommandItemObject>& row, bool show) {
    if (NRecommandItemObject* object = row.Get()) {
        object->Owner().SetActive(show);
    }
}

}  // namespace

void NRecommandItemDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NRecommandItemDlg>(this);
}

void NRecommandItemDlg::Start() {
    NGuiBase::Start();
    // Hides the locked rows right away, so that they are not visible during the wait for the first
    // fill.
    if (m_RecommandItemObj.size() > kMythRow) {
        HideLockedRows();
    }
    StartTask(UpdateGuiCo(), "UpdateGuiCo");
}

void NRecommandItemDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Clears the shared reference just when it still points here; a dialog that awoke later keeps
    // its own.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NRecommandItemDlg::UpdateGuiCo() {
    // The hero is assigned after PushDialog returns, so a fill made directly from Start could
    // still find m_CardInst empty and do nothing.
    co_await eng::EndOfFrame{};
    UpdateGui();
}

// This hides and does not show: a row that is hidden here comes back through UpdateGui. Each index
// has its own size test, so a template with three rows still gets its legend row hidden.
void NRecommandItemDlg::HideLockedRows() {
    if (m_RecommandItemObj.size() > kLegendRow &&
        NUserInstance::IsLockContent(NPolicyLockContent::ItemLegend, true)) {
        ShowRow(m_RecommandItemObj[kLegendRow], false);
    }
    if (m_RecommandItemObj.size() > kMythRow &&
        NUserInstance::IsLockContent(NPolicyLockContent::ItemMyth, true)) {
        ShowRow(m_RecommandItemObj[kMythRow], false);
    }
}

void NRecommandItemDlg::UpdateGui() {
    if (!Owner().ActiveInHierarchy() || !m_CardInst || m_RecommandItemObj.empty()) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NCardData>& hero = m_CardInst->CardData();
    if (!data || !hero) {
        return;
    }
    const std::vector<int>& keys = hero->m_ItemRecommandIndex;
    for (const eng::Ref<NRecommandItemObject>& ref : m_RecommandItemObj) {
        NRecommandItemObject* row = ref.Get();
        if (!row) {
            continue;
        }
        const int at = row->RecommandIndex();
        // The row's own index counts, not its place in the vector. With two keys in the hero's
        // list, the rows with index 0 and 1 are filled and those with index 2 and 3 are hidden.
        if (at < 0 || at >= static_cast<int>(keys.size())) {
            row->Owner().SetActive(false);
            continue;
        }
        const NRowRef<NItemRecommandData> recommendation =
            data->FindItemRecommandData(keys[static_cast<std::size_t>(at)]);
        // A key without its entry ends the list: the rows after it keep what they showed.
        if (!recommendation) {
            break;
        }
        // The data goes in before the row is activated, so that the row's OnEnable refreshes slots
        // that already hold the new items.
        row->SetRecommandData(recommendation.get());
        row->Owner().SetActive(true);
        // The row just shown may be a locked one: with legend locked, activating row 2 would leave
        // it visible without this call.
        HideLockedRows();
    }
}

// Opened by the hero detail menu's Recommended gear and by the book's hero detail.
void NRecommandItemDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NRecommandItemDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 400);
        // Four rows, the third for legend and the fourth for myth sets; six slots a row.
        for (int k = 0; k < 4; ++k) {
            eng::SceneObject* rowObject =
                eng::SceneObject::Create(("Row" + std::to_string(k + 1)).c_str(), &root);
            // The rows lie at y 120, 50, -20 and -90, with the close button below them at -140.
            rowObject->SetLocalPosition({0.0f, 120.0f - 70.0f * static_cast<float>(k), 0.0f});
            auto* row = rowObject->AddComponent<NRecommandItemObject>();
            // The same k is the row's place in m_RecommandItemObj, so positions 2 and 3, which
            // HideLockedRows hides, also show entries 2 and 3 of the hero's list.
            row->SetRecommandIndex(k);
            for (std::size_t slot = 0; slot < row->m_ItemInfos.size(); ++slot) {
                eng::SceneObject* item =
                    eng::SceneObject::Create(("Item" + std::to_string(slot + 1)).c_str(), rowObject);
                // Six slots, 100 apart, run from x -250 to 250.
                item->SetLocalPosition({-250.0f + 100.0f * static_cast<float>(slot), 0.0f, 0.0f});
                auto* info = item->AddComponent<NUpdateItemInfo>();
                // The recommended item's picture and name.
                auto* icon = item->AddComponent<eng::GuiSprite>();
                icon->SetDimensions(60, 60);
                info->SpIcon = eng::Ref<eng::GuiSprite>(icon);
                info->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*item, "TxName", 0.0f, -30.0f, 100));
                row->m_ItemInfos[slot] = eng::Ref<NUpdateItemInfo>(info);
            }
            dialog->m_RecommandItemObj.emplace_back(row);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -140.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
