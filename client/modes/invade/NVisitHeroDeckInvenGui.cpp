#include "client/modes/invade/NVisitHeroDeckInvenGui.h"

#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/model/modes/NVisitInven.h"
#include "client/modes/invade/NVisitHeroManager.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <array>

void NVisitHeroDeckInvenGui::Start() {
    NHeroDeckInvenGui::Start();
    SetPoupList(&GameSort::SortTool::CardInvenDefault);
    // Without a sort choice no value change asks for the first fill.
    if (!m_PopupSort) {
        UpdateGui();
    }
}

void NVisitHeroDeckInvenGui::UpdateHeroDeckInven() {
    if (const eng::GuiToggle* toggle = m_ToggleHighLow.Get()) {
        m_IsLow = toggle->Value();
    }
    if (const eng::GuiPopupList* popup = m_PopupSort.Get(); popup && !popup->Value().empty()) {
        const auto& items = popup->Items();
        const auto at =
            static_cast<std::size_t>(std::find(items.begin(), items.end(), popup->Value()) - items.begin());
        if (at < items.size() && at < m_SortTypes.size()) {
            m_SelectSort = m_SortTypes[at];
        }
    } else {
        m_SelectSort = m_SortTypes.empty() ? SortType::None : m_SortTypes.front();
    }
    const std::vector<std::uint64_t>* selecteds = SelectedObjects();
    UnActiveChild();
    Groups groups;
    GroupCountMap cardGroupCountMap;
    const NVisitInven* visit = NVisitInven::sm_Instance.Get();
    GetCardClassifying(visit ? visit->TroopDic().GetDeckCardList() : CardList{}, groups, cardGroupCountMap);
    m_bFirstNewTopSort = false;
    m_bFirstEnhanceAmpTopSort = false;
    const std::array<CardList*, 5> order{&groups.amp_cards, &groups.new_cards, &groups.troop_in_cards,
                                         &groups.guild_in_cards, &groups.other_cards};
    for (CardList* group : order) {
        SortCards(*group);
    }
    m_ViewHeroCount = 0;
    for (CardList* group : order) {
        AddCardGui(*group, selecteds, cardGroupCountMap);
    }
    if (m_bFirstSort) {
        const std::vector<NUpdateCardInstInfo*> cards = Cards(true);
        NVisitHeroManager* manager = NVisitHeroManager::sm_Instance.Get();
        if (!cards.empty() && cards.front()->Card_Inst() && manager) {
            manager->UpdateVisitPlayer(cards.front()->Card_Inst());
        }
        m_bFirstSort = false;
    }
    ResetPosition();
    UpdateHeroCounter();
}
