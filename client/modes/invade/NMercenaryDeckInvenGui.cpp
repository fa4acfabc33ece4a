#include "client/modes/invade/NMercenaryDeckInvenGui.h"

#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/invade/NMercenaryCardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

void NMercenaryDeckInvenGui::UpdateGui() {
    eng::GuiGrid* grid = m_Grid.Get();
    NGuiBase::UnActiveChild(grid);
    m_NMercenaryCardGuis.clear();
    const NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
    const std::vector<NetFriendMercenaryInfo>* list = store ? store->NetFriendInfos() : nullptr;
    if (!grid || !m_Prefab || !list) {
        return;
    }
    for (const NetFriendMercenaryInfo& entry : *list) {
        // The lists name heroes by table row; one this client does not know is left out.
        std::shared_ptr<NCardInstance> hero = NMercenaryCardGui::MakeHero(
            entry.mercenary_card_index, entry.mercenary_card_seq, entry.mercenary_card_level,
            entry.mercenary_card_enhance, entry.mercenary_costume_index);
        if (!hero) {
            continue;
        }
        NMercenaryCardGui* row = NChallengeRowParts::TakeRow<NMercenaryCardGui>(
            grid->Owner(), *m_Prefab, m_ScrollView.Get(),
            eng::TextFormat::Format("Mercenary{0}", m_NMercenaryCardGuis.size()));
        if (!row) {
            continue;
        }
        row->SetOwner(entry.user_seq);
        row->SetOwner(entry.nick_name);
        row->SetCard(std::move(hero));
        m_NMercenaryCardGuis.emplace_back(row);
    }
    grid->Reposition();
    if (eng::GuiScrollView* scroll = m_ScrollView.Get()) {
        scroll->ResetPosition();
    }
}

void NMercenaryDeckInvenGui::SetSelect(const NMercenaryInven::NMercenaryInfo* info) {
    for (const eng::Ref<NMercenaryCardGui>& ref : m_NMercenaryCardGuis) {
        NMercenaryCardGui* row = ref.Get();
        if (!row || !row->MercenaryInfo()) {
            continue;
        }
        row->SetSelect(info && row->MercenaryInfo()->owenr_seq == info->owenr_seq);
    }
}
