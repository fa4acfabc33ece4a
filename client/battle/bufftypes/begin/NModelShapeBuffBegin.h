#pragma once

class NExplosion;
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
    // ArmorOfGod's companions on the unit change form with it: the SpeedSword86 and AntiMagic86 of the
    // other form become of this one, AntiMagic86's listed effects spawned again with the rotations they had.
    static void SetArmorOfGodForm(NPlayer& unit, bool activated);
};
