#pragma once

#include "client/battle/ability/NAbilityBase.h"

#include <memory>

class NCardInstance;
class NExplosion;
struct NCardData;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The begins that change how the carrier looks or what it is: a polymorph into another hero's model, a
// transformation into another hero's card row and skills, a shrink, a fade, and the lightning line that
// chains the units of a side. Plain and activated instances begin alike.
class NModelShapeBuffBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);

    // The deck info widget of the unit on the battle screen built again for the unit's card as it is now;
    // nothing without the screen or the widget.
    static void ReinitDeckInfo(NPlayer& unit);
    // A battle copy of the hero's card on another row, its potential points those of its level on that
    // row's grade; the card itself, and the collection behind it, never change.
    static std::shared_ptr<NCardInstance> CardOnRow(const NCardInstance& card,
                                                    std::shared_ptr<const NCardData> row);
    // The buffs taken off for a change of row appended to the unit's list again, as they were (not begun
    // again); for a worn transformation's change (`worn`), but for those of a row the list holds again
    // (begun anew by the rebuild of its gear).
    static void PutBack(NAbilityBase& ability, const NAbilityBase::BuffList& buffs, bool worn);
    // ArmorOfGod's companions on the unit change form with it: the SpeedSword86 and AntiMagic86 of the
    // other form become of this one, AntiMagic86's listed effects spawned again with the rotations they had.
    static void SetArmorOfGodForm(NPlayer& unit, bool activated);
};
