/*
 * Fills the hire list from the mercenary store and marks the chosen row. UpdateGui turns the
 * store's entries into heroes, drops those that give none and lets FillGrid hand out the rows,
 * which it remembers in m_NMercenaryCardGuis. SetSelect works on those remembered rows, so it has
 * to follow UpdateGui whenever the list is refilled.
 */
#include "client/modes/invade/NMercenaryDeckInvenGui.h"

#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/invade/NMercenaryCardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"

#include <algorithm>
#include <memory>
#include <vector>

void NMercenaryDeckInvenGui::UpdateGui() {
    eng::GuiGrid* grid = m_Grid.Get();
    // Emptied before the early return, so SetSelect finds no rows of an earlier filling.
    m_NMercenaryCardGuis.clear();
    if (!grid || !m_Prefab) {
        NGuiBase::UnActiveChild(grid);
        return;
    }
    const NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
    const std::vector<NetFriendMercenaryInfo>* list = store ? store->NetFriendInfos() : nullptr;
    // The lists name heroes by table row; one this client does not know is left out, and the rows are
    // numbered by the heroes shown.
    std::vector<const NetFriendMercenaryInfo*> rows;
    // Runs parallel to rows: with entries A, B, C and B unknown, rows holds A and C, and C's hero
    // is at index 1 in both.
    std::vector<std::shared_ptr<NCardInstance>> heroes;
    if (list) {
        for (const NetFriendMercenaryInfo& entry : *list) {
            if (std::shared_ptr<NCardInstance> hero = NMercenaryCardGui::MakeHero(
                    entry.mercenary_card_index, entry.mercenary_card_seq, entry.mercenary_card_level,
                    entry.mercenary_card_enhance, entry.mercenary_costume_index)) {
                rows.push_back(&entry);
                heroes.push_back(std::move(hero));
            }
        }
    }
    NChallengeRowParts::FillGrid<NMercenaryCardGui>(
        *grid, *m_Prefab, m_ScrollView.Get(), "Mercenary", rows,
        [this, &rows, &heroes](NMercenaryCardGui& row, const NetFriendMercenaryInfo* entry) {
            row.SetOwner(entry->user_seq);
            row.SetOwner(entry->nick_name);
            // The position of the entry's pointer in rows finds its hero. The hero is moved out,
            // so a row can be filled only once per call.
            row.SetCard(std::move(heroes[static_cast<std::size_t>(std::find(rows.begin(), rows.end(), entry) -
                                                                  rows.begin())]));
            m_NMercenaryCardGuis.emplace_back(&row);
        });
}

void NMercenaryDeckInvenGui::SetSelect(const NMercenaryInven::NMercenaryInfo* info) {
    for (const eng::Ref<NMercenaryCardGui>& ref : m_NMercenaryCardGuis) {
        NMercenaryCardGui* row = ref.Get();
        if (!row || !row->MercenaryInfo()) {
            continue;
        }
        // Rows are matched by owner number alone, not by hero.
        row->SetSelect(info && row->MercenaryInfo()->owenr_seq == info->owenr_seq);
    }
}
