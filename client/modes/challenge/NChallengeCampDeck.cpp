/*
 * Draws a troop of heroes into one of several formation layouts. LayoutIndex picks the layout, and
 * Draw shows it, clears its widgets and places each hero by deck slot.
 */
#include "client/modes/challenge/NChallengeCampDeck.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstants.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace NChallengeCampDeck {

int LayoutIndex(NFormationType formation) {
    if (formation == NFormationType::FormationType_None) {
        formation = NFormationType::FormationType_32;
    }
    // Value 3 gives layout 2, and a value of 9 is held at layout 4.
    return std::clamp(static_cast<int>(formation) - 1, 0, 4);
}

std::string CampName(NFormationType formation, int level) {
    return eng::TextFormat::Format("{0} Lv.{1}", NConstants::GetCampName(formation), std::max(level, 1));
}

std::vector<eng::Ref<NUpdateCardInstInfo>> Draw(const std::vector<eng::Ref<eng::SceneObject>>& decks,
                                                int chosen, const NTroopDic::CardList& heroes) {
    std::vector<eng::Ref<NUpdateCardInstInfo>> widgets;
    for (std::size_t i = 0; i < decks.size(); ++i) {
        eng::SceneObject* deck = decks[i].Get();
        // A missing layout is skipped without shifting the others, since `chosen` counts positions
        // in `decks`.
        if (!deck) {
            continue;
        }
        deck->SetActive(static_cast<int>(i) == chosen);
        if (static_cast<int>(i) == chosen) {
            // Hidden widgets too: an earlier drawing hid the ones it left empty.
            for (NUpdateCardInstInfo* slot : deck->GetComponentsInChildren<NUpdateCardInstInfo>(true)) {
                widgets.emplace_back(slot);
            }
        }
    }
    // All widgets are cleared before any is filled, otherwise heroes from an earlier drawing would
    // remain in slots that are now empty.
    for (const eng::Ref<NUpdateCardInstInfo>& slot : widgets) {
        if (NUpdateCardInstInfo* live = slot.Get()) {
            live->SetCard_Inst(nullptr);
            live->InitCardInfo();
            live->Owner().SetActive(false);
        }
    }
    for (const NTroopDic::CardPtr& hero : heroes) {
        const std::uint8_t slot =
            hero ? hero->GetDeckSlotPos(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1) : 0;
        // Slot 0 stands for no place, also for a null hero. With five widgets, slot 5 fills
        // widgets[4] and slot 6 is skipped.
        if (slot == 0 || slot > widgets.size()) {
            continue;
        }
        if (NUpdateCardInstInfo* widget = widgets[slot - 1u].Get()) {
            widget->Owner().SetActive(true);
            widget->SetCard_Inst(hero);
        }
    }
    return widgets;
}

}  // namespace NChallengeCampDeck
