#include "client/modes/invade/NMercenaryRankInvenGui.h"

#include "client/data/NDataManager.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/invade/NMercenaryRankGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

void NMercenaryRankInvenGui::UpdateGui() {
    eng::GuiGrid* grid = m_Grid.Get();
    NGuiBase::UnActiveChild(grid);
    m_NMercenaryRankGuis.clear();
    const NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
    const std::vector<NetMercenaryRankInfo>* list = store ? store->RankList() : nullptr;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!grid || !m_Prefab || !list) {
        return;
    }
    for (std::size_t p = 0; p < list->size(); ++p) {
        const NetMercenaryRankInfo& entry = (*list)[p];
        // An unknown hero leaves its row out; its rank number stays taken.
        if (!data || !data->FindCardData(entry.mercenary_card_index)) {
            continue;
        }
        NMercenaryRankGui* row = NChallengeRowParts::TakeRow<NMercenaryRankGui>(
            grid->Owner(), *m_Prefab, m_ScrollView.Get(), eng::TextFormat::Format("Rank{0}", p));
        if (!row) {
            continue;
        }
        row->SetRankInfo(entry);
        row->SetRankNum(static_cast<int>(p) + 1);
        m_NMercenaryRankGuis.emplace_back(row);
    }
    grid->Reposition();
    if (eng::GuiScrollView* scroll = m_ScrollView.Get()) {
        scroll->ResetPosition();
    }
}
