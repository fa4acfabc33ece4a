/*
 * Lists the looks a hero can wear and keeps the chosen one marked. UpdateGui makes the slots anew
 * and then selects the look that the manager's working copy wears. The selection is not stored
 * here: SelectCostume writes it to the slots and SelectedCostume reads it back from them.
 */
#include "client/items/costumes/NCostumeListGui.h"

#include "client/data/NCardData.h"
#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "client/items/costumes/NCostumeManager.h"
#include "client/items/costumes/NCostumeObjGui.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"

namespace {

// Visits the grid's children in order and skips those that are no costume slots. Without a grid
// nothing is visited, so SelectedCostume then returns 0.
template <class Visit>
void EachSlot(const eng::GuiGrid* grid, Visit&& visit) {
    if (!grid) {
        return;
    }
    eng::SceneObject& rows = grid->Owner();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        if (NCostumeObjGui* slot = rows.GetChild(i)->GetComponent<NCostumeObjGui>()) {
            visit(*slot);
        }
    }
}

}  // namespace

void NCostumeListGui::UpdateGui(int cardGroup) {
    ClearScrollView();
    const NCostumeManager* manager = NCostumeManager::sm_Instance.Get();
    const std::shared_ptr<NCardInstance> hero = manager ? manager->CardInstance() : nullptr;
    if (NCostumeObjGui* own = AddItemSelf<NCostumeObjGui>()) {
        // This slot is left without a costume row, which is how SelectCostume recognises the own
        // look.
        own->UpdateByCardData(hero ? hero->CardData().get() : nullptr);
    }
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        for (const auto& [index, row] : data->DATA_COSTUME_MAP()) {
            if (!row || row->m_CardGroup != cardGroup) {
                continue;
            }
            if (NCostumeObjGui* slot = AddItemSelf<NCostumeObjGui>()) {
                slot->SetCostumeData(row);
                slot->UpdateCostume();
            }
        }
    }
    if (hero) {
        // This has to follow the loop, since only slots that exist can be marked. Selecting also
        // makes the slot preview its look, so the model is rebuilt here too.
        SelectCostume(hero->CoustumeIndex());
    }
    StartTask(ResetPositionCo(), "ResetPositionCo");
}

void NCostumeListGui::SelectCostume(std::uint32_t costumeId) {
    EachSlot(mGrid.Get(), [costumeId](NCostumeObjGui& slot) {
        // With id 0 the slot without a costume matches; with id 7 the one whose m_CostumeIndex is
        // 7. An id that no slot has leaves the whole list unselected.
        const auto& costume = slot.CostumeData();
        slot.SetSelect(costume ? static_cast<std::uint32_t>(costume->m_CostumeIndex) == costumeId
                               : costumeId == 0);
    });
}

std::uint32_t NCostumeListGui::SelectedCostume() const {
    std::uint32_t chosen = 0;
    EachSlot(mGrid.Get(), [&chosen](const NCostumeObjGui& slot) {
        if (slot.IsSelected()) {
            chosen = slot.CostumeData() ? static_cast<std::uint32_t>(slot.CostumeData()->m_CostumeIndex) : 0;
        }
    });
    return chosen;
}
