#pragma once

#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/data/NBuffType.h"
#include "client/data/NVitalDealType.h"
#include "engine/math/Vector.h"

#include <memory>

class NBuffInstance;
class NExplosion;
class NPlayer;
class NProjectile;
class NSkillInstance;
struct NBuffData;

// One contact of a re-act projectile or explosion: who fired it, whom it reached, with which skill, kind and
// parameter, where, and which object it was. p is the parameter rounded down.
struct NReActContext {
    NPlayer& att;
    NPlayer& hit;
    const std::shared_ptr<NSkillInstance>& skill;
    NBuffType kind;
    float param;
    int p;
    const eng::Vector3& pos;
    NProjectile* proj;
    NExplosion* exp;
};

// The steps every re-action is written with, each once.
struct NReActSteps {
    using Hit = NBuffSteps::Hit;

    // The parameter rounded down as a whole number (NaN gives 0, values past an int held at its ends).
    static int Floor(float param);
    // The attacker's skill hit with the parameter as forced damage, and the buff check on.
    static Hit SkillDamage(const NReActContext& c);
    // That hit dealt when AD + AP is at least 1; the hit as computed.
    static Hit SkillHit(const NReActContext& c);
    // That hit dealt as one AP sum (rounded down through single precision), with its own kind or the one
    // given; the sum, dealt only when at least 1.
    static int SkillHitAsAp(const NReActContext& c, NVitalDealType kind = NVitalDealType::Max);
    // A heal of the parameter the hit unit's heal-blocking kinds may refuse ("Bf_NotRecover" shown instead).
    static void HealByParam(const NReActContext& c);
    // A row added to the hit unit by the attacker; a guarded one only when the unit accepts it as a debuff
    // (the check asked with the skill given). Null when nothing was added.
    static std::shared_ptr<NBuffInstance> AddRow(const NReActContext& c, std::shared_ptr<const NBuffData> row,
                                                 const eng::Vector3& pos, bool active, bool guarded,
                                                 const std::shared_ptr<NSkillInstance>& guardSkill);
    static std::shared_ptr<NBuffInstance> AddRow(const NReActContext& c, std::shared_ptr<const NBuffData> row,
                                                 const eng::Vector3& pos, bool active, bool guarded);
    // The attacker's own plain buff of the kind that fired the object.
    static std::shared_ptr<NBuffInstance> Holder(const NReActContext& c);
    // The skill's self and target rows; null without a skill or its data.
    static std::shared_ptr<const NBuffData> SelfRow(const NReActContext& c);
    static std::shared_ptr<const NBuffData> TargetRow(const NReActContext& c);
    static bool SameTeam(const NPlayer& a, const NPlayer& b);
};
