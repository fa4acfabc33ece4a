/*
 * Rebuilds the ranking list from the mercenary store. Entries become row pointers, null where the
 * hero is unknown, and the grid filler hands each shown row its entry and rank.
 */
#include "client/modes/invade/NMercenaryRankInvenGui.h"

#include "client/data/NDataManager.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/invade/NMercenaryRankGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"

#include <vector>

void NMercenaryRankInvenGui::UpdateGui() {
    eng::GuiGrid* grid = m_Grid.Get();
    // Emptied before the early return, so no references to earlier rows remain when nothing can be
    // built.
    m_NMercenaryRankGuis.clear();
    if (!grid || !m_Prefab) {
        NGuiBase::UnActiveChild(grid);
        return;
    }
    const NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
    const std::vector<NetMercenaryRankInfo>* list = store ? store->RankList() : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    // An unknown hero leaves its row out (a null entry); its rank number stays taken.
    std::vector<const NetMercenaryRankInfo*> rows;
    if (list) {
        for (const NetMercenaryRankInfo& entry : *list) {
            // Without the data manager every entry turns null.
            rows.push_back(data && data->FindCardData(entry.mercenary_card_index) ? &entry : nullptr);
        }
    }
    NChallengeRowParts::FillGrid<NMercenaryRankGui>(
        *grid, *m_Prefab, m_ScrollView.Get(), "Rank", rows,
        [this, list](NMercenaryRankGui& row, const NetMercenaryRankInfo* entry) {
            row.SetRankInfo(*entry);
            // The rank comes from the entry's place in the store's contiguous list: the third
            // entry is at offset 2 and gets rank 3, even if the second was left out.
            row.SetRankNum(static_cast<int>(entry - list->data()) + 1);
            m_NMercenaryRankGuis.emplace_back(&row);
        });
}
