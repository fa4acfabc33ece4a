#pragma once

#include <cstdint>

class NExplosion;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The begins that change hit points, mana or cool-downs at once: a chance to fell, damage from the wave's
// total, heals, revives of fallen units, a side's refill, drains that send the amount away as a volley, and
// kinds that put a further row on their carrier. Plain and activated instances begin alike.
class NDamageHealReviveBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);

    // A fallen unit stands again: enabled, its model and shader back, its death pose released and, unless
    // left out, its cool-downs reset (the event hooks' revives keep them). Its hit points and mana are the
    // caller's.
    static void RaiseFallen(NPlayer& unit, bool resetCools = true);
    // True before the unit's first revive of the battle; CountRevive then adds one (held at the 16-bit end).
    static bool IsFirstRevive(const NPlayer& unit);
    static void CountRevive(NPlayer& unit);
    // A 64-bit amount as one 32-bit part of a hit: held at the ends rather than wrapped, so that a huge life
    // never turns into a negative hit (a heal).
    static int HitPart(std::int64_t amount);
};
