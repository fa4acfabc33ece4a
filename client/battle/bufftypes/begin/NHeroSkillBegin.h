#pragma once

class NExplosion;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// The begins of the heroes' signature kinds (546 to 615, with the two item kinds that share a hero's
// behaviour): freezes, fears, the dice roll, chained rows, the summoned dragon and its commands, power
// theft and the kinds that only prepare a value for their update.
class NHeroSkillBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);

    // The dragon the carrier's CallDragon buff (plain or activated) summoned; null when there is none.
    static NPlayer* SummonedDragon(const NPlayer& carrier);
};
