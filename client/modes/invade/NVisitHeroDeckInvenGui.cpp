/*
 * Lists the visited player's heroes from the visit store, using the base list's sorting and
 * grouping. A refill reads the order and sort choice, clears the old cards, adds the new ones and
 * then updates the counter. The first refill also hands the first listed hero to the scene's
 * manager, which presents it.
 */
#include "client/modes/invade/NVisitHeroDeckInvenGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/model/modes/NVisitInven.h"
#include "client/modes/invade/NVisitHeroManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <string>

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
        // The position of the chosen text in the popup selects the sort type at the same position,
        // so the two lists must run in parallel: the third text takes m_SortTypes[2]. A text that
        // is not found gives the list's size, fails the bounds test and leaves the previous sort
        // in place.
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
    const NVisitInven* visit = NVisitInven::sm_Instance.Get();
    AddClassifiedCards(visit ? visit->TroopDic().GetDeckCardList() : CardList{}, selecteds);
    if (m_bFirstSort) {
        const std::vector<NUpdateCardInstInfo*> cards = Cards(true);
        NVisitHeroManager* manager = NVisitHeroManager::sm_Instance.Get();
        if (!cards.empty() && cards.front()->Card_Inst() && manager) {
            manager->UpdateVisitPlayer(cards.front()->Card_Inst());
        }
        // The flag is cleared after the first fill even if it had no card, so later sorting never
        // changes the hero on show.
        m_bFirstSort = false;
    }
    ResetPosition();
    UpdateHeroCounter();
}

void NVisitHeroDeckInvenGui::UpdateHeroCounter() {
    const NVisitInven* visit = NVisitInven::sm_Instance.Get();
    const std::size_t count = visit ? visit->TroopDic().GetDeckCardList().size() : 0;
    if (eng::GuiLabel* label = m_txHeroCounter.Get()) {
        label->Owner().SetActive(count > 0);
        label->SetText(std::to_string(count));
    }
    if (eng::GuiLabel* label = m_txHeroCounterMax.Get()) {
        label->Owner().SetActive(false);
    }
    if (eng::GuiLabel* label = m_lbEmptyMessage.Get()) {
        label->SetText(EmptyMessage());
        // The message depends on m_ViewHeroCount, while the counter above shows the size of the
        // stored list.
        label->Owner().SetActive(m_ViewHeroCount < 1);
    }
    if (eng::GuiButton* button = m_BtnExtend.Get()) {
        button->Owner().SetActive(false);
    }
}
