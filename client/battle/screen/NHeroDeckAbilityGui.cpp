/*
 * Sums up the battle ability of the current troop's cards and writes it to a label, taking the
 * hero units on show into the rating.
 */
#include "client/battle/screen/NHeroDeckAbilityGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NBattleHooks.h"
#include "client/battle/NCardManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/model/NCardTroopInven.h"
#include "engine/gui/GuiLabel.h"

#include <string>
#include <vector>

void NHeroDeckAbilityGui::UpdateHeroDeckAbilityGui(TroopType troopType, bool emotion) {
    const NTroopsNo troopsNo = NCardTroopInven::GetTroopsNo();
    std::vector<NPlayer*> units;
    if (const std::vector<eng::Ref<NPlayer>>* shown = NBattleHooks::HeroSceneUnits()) {
        for (const eng::Ref<NPlayer>& unit : *shown) {
            // Empty entries and units without a card are left out; with no shown list the cards
            // are rated with no units.
            if (unit && unit->CardInst()) {
                units.push_back(unit.Get());
            }
        }
    }
    const NTroopDic::CardList cards = NCardTroopInven::TroopDic().GetDeckCardList(troopType, troopsNo);
    // Stays as it is when the deck has no cards.
    std::string text = "0";
    if (!cards.empty()) {
        text = NUtil::GetMoneyString(
            NCardManager::GetTotalDeckBattleAbility(cards, units, emotion, NTeamFlag::User), 0);
    }
    if (eng::GuiLabel* label = m_DeckTotalPower.Get()) {
        label->SetText(std::move(text));
    }
}
