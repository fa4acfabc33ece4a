#pragma once

#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <memory>
#include <string>
#include <string_view>

class NCardInstance;
namespace eng {
class Component;
}  // namespace eng

// The rules a hero meets on its way into a troop slot, shared by the deck slots' drop targets and the
// troop-in markers: the refusals first, then the front-line question.
struct NTroopPlacement {
    // Whether the slot stands in the front line of the formation; invasion troops have one front slot
    // fewer, and no formation has none.
    static bool IsFrontSlot(NFormationType formation, TroopType troopType, int slot);

    // The localised refusal of the placement, or empty when it may go ahead: one hero of a family per troop
    // (per all invasion troops together), the family's hero standing in the target slot being replaced;
    // then the slot the hero already holds.
    static std::string Refusal(const NCardInstance& hero, TroopType troopType, NTroopsNo troopsNo, int slot);

    // The text key of the front-line question, or empty when the change goes out at once: a melee hero
    // behind the front line, a ranged one in it. A hero without a basic skill row is never asked about.
    static std::string_view Warning(const NCardInstance& hero, TroopType troopType, NTroopsNo troopsNo,
                                    int slot);

    // True when the change may go out at once. Otherwise the refusal's box is open (its OK runs the asker's
    // "ClearTroopInGuiList") or the front-line question (its yes runs the asker's "_SendTroopsCardChange").
    static bool ReadyToSend(const NCardInstance& hero, TroopType troopType, NTroopsNo troopsNo, int slot,
                            eng::Component& asker);
    // The one-button refusal whose OK runs the asker's "ClearTroopInGuiList".
    static void Refuse(std::string_view text, eng::Component& asker);

    // Where a placement goes: the troop type of the screen that opened the hero scene, and the troop that
    // stands in the hero scene (else the asker's own).
    static TroopType TargetTroopType();
    static NTroopsNo TargetTroopsNo(NTroopsNo fallback);
    // Sends the troop change.
    static void Send(const std::shared_ptr<NCardInstance>& hero, TroopType troopType, NTroopsNo troopsNo,
                     int slot);
    // After a refusal: the deck panel's markers go and the drop targets come back.
    static void ClearMarkers();
};
