/*
 * Draws one collection set as a row and lets the player select it. Set stores the set's data and
 * UpdateGui redraws from it, reading the account's collection state, its owned cards and the
 * selected troop afresh on each redraw. Hero slots and job slots come from one shared pool, which
 * UpdateGui empties and then fills, heroes first. A click only passes the set's key to
 * NCollectionDlg, which draws the selection. RegisterTemplate builds the row and its pool of
 * slots.
 */
#include "client/items/books/NCollectGroupGui.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NCollectData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/books/NCollectObjGui.h"
#include "client/items/books/NCollectionDlg.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCollectionInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <string>

// Stores the set and redraws at once. With null data UpdateGui returns early, so the widgets keep
// what they last showed.
void NCollectGroupGui::Set(std::shared_ptr<const NCollectData> data) {
    m_Data = std::move(data);
    UpdateGui();
}

NCollectObjGui* NCollectGroupGui::GetEmptyCollect() const {
    for (const auto& slot : m_CollectObject) {
        if (NCollectObjGui* found = slot.Get(); found && !found->Owner().ActiveSelf()) {
            return found;
        }
    }
    return nullptr;
}

// Redraws in place and can be called repeatedly for the same set. Without a set or the data
// manager nothing is touched.
void NCollectGroupGui::UpdateGui() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!m_Data || !data) {
        return;
    }
    const NCollectionInven* state = NCollectionInven::sm_Instance.Get();
    if (eng::GuiLabel* name = m_CollectGroupName.Get()) {
        name->SetText(NUtil::Localize(m_Data->m_NameNS));
    }
    if (eng::SceneObject* takeable = m_TakeAble.Get()) {
        takeable->SetActive(state && state->IsPossibleTake(m_Data->m_Index));
    }
    // The name label is a child of this table, so the layout runs after its new text is in.
    if (eng::GuiTable* table = m_NameTable.Get()) {
        table->Reposition();
    }
    // A taken set shows every slot open, whatever the account or the troop holds now.
    const bool taken = state && state->IsTake(m_Data->m_Index);
    // Returns every slot to the pool first. GetEmptyCollect only sees inactive slots, so without
    // this a second redraw of a set with four heroes would find two of six slots left.
    for (const auto& slot : m_CollectObject) {
        if (NCollectObjGui* found = slot.Get()) {
            found->Owner().SetActive(false);
        }
    }
    const NTroopDic::CardList troop = NCardTroopInven::TroopDic().GetDeckCardArray(
        TroopType::Troop_Base, NCardTroopInven::SelectedTroopsNo());
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    for (int card : m_Data->m_Cards) {
        const std::shared_ptr<const NCardData> row = data->FindCardData(card);
        // A card without a data row asks for no slot, so it leaves no gap. When the pool is used
        // up, the remaining cards are not drawn.
        NCollectObjGui* slot = row ? GetEmptyCollect() : nullptr;
        if (!slot) {
            continue;
        }
        // What opens a hero slot depends on the set's type: Collect needs the card among the
        // account's existing cards, TroopIn needs it in the selected troop. For another type only
        // a taken set opens it. A missing user or card list counts as not owned.
        bool open = taken;
        if (!open && m_Data->m_CollectType == NCollect::Collect) {
            open = user && user->ExistedCardData &&
                   user->ExistedCardData->contains(static_cast<std::uint32_t>(card));
        } else if (!open && m_Data->m_CollectType == NCollect::TroopIn) {
            open = std::any_of(troop.begin(), troop.end(), [card](const NTroopDic::CardPtr& hero) {
                return hero && hero->CardIndex() == static_cast<std::uint32_t>(card);
            });
        }
        // Activating the slot claims it. Left inactive, it would be handed out again for the next
        // card and overwritten.
        slot->Owner().SetActive(true);
        slot->UpdateGui(row, NJobType::None, open);
    }
    for (const auto& [job, count] : m_Data->m_Jobs) {
        if (job == NJobType::None || count == 0) {
            continue;
        }
        // Counts the troop's heroes of this job, skipping empty places. The count is then spent
        // slot by slot, so that one hero opens one job slot at most.
        auto available = std::count_if(
            troop.begin(), troop.end(),
            [job = job](const NTroopDic::CardPtr& hero) { return hero && hero->GetJobType() == job; });
        for (int i = 0; i < count; ++i) {
            NCollectObjGui* slot = GetEmptyCollect();
            if (!slot) {
                continue;
            }
            slot->Owner().SetActive(true);
            bool open = taken;
            // With three heroes of a job asked for and two in the troop, the first two slots open
            // and bring available to 0, and the third stays grey.
            if (!open && m_Data->m_CollectType == NCollect::TroopIn && available > 0) {
                open = true;
                --available;
            }
            slot->UpdateGui(nullptr, job, open);
        }
    }
    if (eng::SceneObject* clear = m_Clear.Get()) {
        clear->SetActive(taken);
    }
}

void NCollectGroupGui::OnClick_SelectGroup() {
    NCollectionDlg* dialog = NCollectionDlg::sm_Instance.Get();
    if (m_Data && dialog) {
        // Only the key is handed over. The dialog finds the row again by that key and redraws the
        // selection without rebuilding or sorting the list.
        dialog->m_SeletedDataKey = m_Data->m_Index;
        dialog->UpdateSelete();
    }
}

void NCollectGroupGui::RegisterTemplate() {
    // Slots are registered before the row, because the row's builder looks their template up by
    // path.
    NCollectObjGui::RegisterTemplate();
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NCollectGroupGui>();
        eng::SceneObject* nameTable = eng::SceneObject::Create("NameTable", &root);
        row->m_NameTable = eng::Ref<eng::GuiTable>(nameTable->AddComponent<eng::GuiTable>());
        row->m_CollectGroupName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*nameTable, "Name", 0.0f));
        row->m_TakeAble = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("TakeAble", &root));
        row->m_Clear = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Clear", &root));
        const auto slotTemplate = NObjectTemplate::Find(NCollectObjGui::kPath);
        for (int i = 0; i < kSlots; ++i) {
            eng::SceneObject* slot = slotTemplate ? slotTemplate->Instantiate(&root) : nullptr;
            if (NCollectObjGui* gui = slot ? slot->GetComponent<NCollectObjGui>() : nullptr) {
                slot->SetName("Slot_" + std::to_string(i));
                // Only slots that really carry the component join the pool, so it may hold fewer
                // than kSlots. Their order here is the order in which GetEmptyCollect hands them
                // out.
                row->m_CollectObject.emplace_back(gui);
            }
        }
        eng::GuiToggle* selected = NMessageBoxSlots::AddToggle(root, "Selected", 0.0f, 0.0f, 0);
        // The chosen set's frame: the row's name and slots show through it.
        if (auto* frame = selected->Owner().GetComponent<eng::GuiSprite>()) {
            frame->SetSpriteName("slot_select");
        }
        row->m_TgSelected = eng::Ref<eng::GuiToggle>(selected);
        NMessageBoxSlots::AddButton(root, "Btn_Select", 0.0f, 0.0f, row, "OnClick_SelectGroup",
                                    "Label_Select");
    });
}
