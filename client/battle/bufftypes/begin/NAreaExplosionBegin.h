#pragma once

#include "client/data/NApplyType.h"
#include "client/data/NBuffType.h"

#include <cstdint>
#include <span>

namespace eng {
class SceneObject;
}
class NExplosion;
class NProjectile;
class NRealTurnBuffInstance;
struct NBuffKindRow;

// How a kind places the type row's explosion when it begins: whose hit gives the amount it hands on, who
// owns it, where it stands, whom it applies to, what it follows and whether the buff keeps it. Every one has
// re-act on. The area explosion kinds and the further area explosion kinds are rows of this.
struct NExplosionPlan {
    // The amount handed to the units reached: nothing, the skill damage (AD + AP) computed by the carrier or
    // by the caster, the row's value rounded down, floor(value × percent × 0.01), or the instance's
    // m_BuffValue cut to an integer.
    enum class Param : std::uint8_t { Zero, CarrierHit, CasterHit, Value, ValuePersent, StoredValue };
    // Whose hit and whose explosion: the carrier or the caster.
    enum class Unit : std::uint8_t { Carrier, Caster };
    // Where it stands: the carrier's position, the buff's position or the caster's position.
    enum class Spot : std::uint8_t { Carrier, BuffPos, Caster };
    // What it follows: nothing, the carrier's object or the caster's object.
    enum class Attach : std::uint8_t { None, Carrier, Caster };
    // Kept if none (placed only while m_InitExplosion is empty), always (placed and stored over the kept
    // one) or not kept (placed and never stored).
    enum class Keep : std::uint8_t { IfNone, Always, Not };

    Param param = Param::Zero;
    Unit owner = Unit::Carrier;
    Spot spot = Spot::Carrier;
    NApplyType applyType = NApplyType::None;
    Attach attach = Attach::None;
    Keep keep = Keep::IfNone;
    // The hit is computed against m_TargetPlayer instead of no target.
    bool hitTarget = false;
    // The hit's buff check; most kinds compute with it on.
    bool buffCheck = true;
    // Nothing is placed without a caster.
    bool needsCaster = false;
};

// What one form of an explosion kind does at begin, in this order: hide its icon, place its explosion and
// turn it with the carrier, scale the kept explosion by the value, place the kept act effect, stop and stun
// the carrier, set the phase, then close with the banner (value 0, no postfix) or the base begin alone.
struct NExplosionForm {
    enum class Scale : std::uint8_t { None, Always, IfExpScale };
    enum class ActEffect : std::uint8_t { None, Carrier, CarrierUnit };
    enum class Banner : std::uint8_t { None, Buff, DeBuff };

    bool explode = false;
    NExplosionPlan plan;
    bool hideIcon = false;
    // The placed explosion's world rotation becomes the carrier's.
    bool turnWithCarrier = false;
    // The kept explosion's local scale becomes (v, v, v), v the value.
    Scale scale = Scale::None;
    ActEffect actEffect = ActEffect::None;
    bool haltAndStun = false;
    // The phase left for the update; 0 leaves it as it is.
    std::uint8_t phase = 0;
    Banner banner = Banner::None;
};

// One kind's plain and activated forms: a family's table row.
struct NExplosionKindForms {
    NBuffType kind = NBuffType::None;
    NExplosionForm plain;
    NExplosionForm active;
};

// The begin of the area explosion kinds: their plain form lays the type row's explosion with the carrier as
// owner (GofOfSavior, StarNest, SandFog, HeavySnow, FireRing, Referee, Pollen, HuntingTrap), AngrySand blasts
// at the carrier and at each of its MakeAgo summons; the activated forms hide their icon, stop and stun the
// carrier or only show the debuff banner.
class NAreaExplosionBegin {
public:
    static void Begin(NRealTurnBuffInstance& inst, const NBuffKindRow& row, NProjectile* proj,
                      NExplosion* exp);

    // Runs the instance's form from its kind's row of the table; a kind the table lacks takes the generic
    // begin.
    static void RunKind(NRealTurnBuffInstance& inst, std::span<const NExplosionKindForms> kinds,
                        NProjectile* proj, NExplosion* exp);
    // Runs one form's steps and its closing.
    static void Run(NRealTurnBuffInstance& inst, const NExplosionForm& form, NProjectile* proj,
                    NExplosion* exp);
    // Places an explosion as the plan says; the new explosion, the kept one when a plan kept if none found
    // one, or null when nothing was placed.
    static eng::SceneObject* Place(NRealTurnBuffInstance& inst, const NExplosionPlan& plan, NProjectile* proj,
                                   NExplosion* exp);
};
