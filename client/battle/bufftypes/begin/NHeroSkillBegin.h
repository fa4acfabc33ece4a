#pragma once

#include "engine/math/Vector.h"

namespace eng {
class SceneObject;
}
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
    // The centre of the carrier's opposing side: the mean position of its enabled units; one unit ahead of
    // the carrier without that side's manager, the origin when none is left.
    static eng::Vector3 OpposingCentre(const NPlayer& carrier);
    // Turns an object, in the ground plane, from the carrier toward a point; a point straight above or
    // below the carrier gives no direction and leaves the object as it is.
    static void FaceFromCarrier(eng::SceneObject& object, const NPlayer& carrier, const eng::Vector3& point);
};
