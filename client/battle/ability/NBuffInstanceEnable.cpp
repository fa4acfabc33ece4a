/*
 * Answers yes-or-no questions about what a single buff permits: acting, dying, turning, moving,
 * taking commands, casting, being targeted and so on. The methods are independent const queries
 * over the buff's kind and its current activation, phase and overlap count, so they store nothing
 * and may be called in any order. In most of them false means the buff forbids the thing; the two
 * projectile reflection queries run the other way, and a kind they do not list gets false. The
 * kind lists are not shared between methods, so a kind that should block several things must be
 * entered in each of them.
 */
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/ability/NBuffTypeSet.h"

#include "client/battle/NGameManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/gui/NAttachParent.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundlePath.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <string>

// Each answer is fixed by the buff's kind and its activation, phase and level: kinds that stop it whatever
// the state, kinds that stop it only while activated (or only while not), and a few by state. A buff
// without a row allows everything.

bool NBuffInstance::GetEnableState() const {
    using T = NBuffType;
    // Every unit's readiness asks this of every buff it carries, many times a frame.
    static constexpr NBuffTypeSet kStopping{
        T::Stun,      T::Airbone,     T::AbsTimeStun, T::KnockBack,   T::Polymorph,
        T::SkullFear, T::GlideAttker, T::Anchor,      T::WaterJail,   T::Taken,
        T::Sleep,     T::IceJail,     T::StoneMaker,  T::KissOfSnake, T::KnockBackVerticality,
        T::ForceJail, T::StunPunch,   T::Coma};
    // ShoutOfOppression and IA_Fear stop readiness here but are missing from the lists of
    // GetMoveEnableState; their Speed rows slow the unit by the condition percentage and do not
    // zero it.
    static constexpr NBuffTypeSet kStoppingWhileActive{
        T::AwStun,     T::GazeOfFear,        T::HuntingTrap,     T::MakingAshes,
        T::GraceOfIce, T::ShoutOfOppression, T::ColdFrost,       T::IW_KingSord,
        T::IA_Fear,    T::IH_SkillAttStun,   T::IS_NorthGlacier, T::IS_SkillAttKnock};
    const T type = GetBuffType();
    // Tested before any state is read, so these kinds block whether or not the buff is activated
    // and whatever its phase.
    if (kStopping.Contains(type)) {
        return false;
    }
    if (m_BuffActivate && kStoppingWhileActive.Contains(type)) {
        return false;
    }
    // The kinds left depend on one exact phase or on the overlap count. KickMarker blocks in phase
    // 2 and permits in phases 1 and 3.
    switch (type) {
        case T::KickMarker:
            return m_BuffPhase != 2;
        case T::LightSword:
            return m_BuffPhase != 3;
        case T::HuntingSpot:
            return m_BuffPhase != 4;
        case T::StoneSkin:
            return !(m_BuffActivate && m_BuffPhase == 2);
        case T::StarNest:
            // The overlap count starts at 0 for a single application, so 3 means four applications
            // held. The ActFourZero row that takes StarNest's Speed to 0 uses the same threshold
            // and must change with it.
            return !(m_BuffActivate && m_OverlapCount >= 3);
        default:
            return true;
    }
}

bool NBuffInstance::GetDeathEnableState() const {
    using T = NBuffType;
    const T type = GetBuffType();
    if (OneOf(type, {T::SummonDeath, T::Immortality, T::Unbeatable})) {
        return false;
    }
    if (m_BuffActivate && OneOf(type, {T::GodOfWar, T::LineOfLife, T::IA_Unbeatable})) {
        return false;
    }
    if (type == T::DivinityProtect) {
        // Only an ally's protection keeps the carrier alive.
        const NPlayer* caster = CastPlayer();
        // If the caster, the ability or the holder cannot be found, the comparison fails and death
        // is allowed. Only the team flags are compared here.
        const NAbilityBase* ability = Ability();
        const NPlayer* holder = ability ? ability->m_Player.Get() : nullptr;
        return !(caster && holder && caster->GetTeamFlag() == holder->GetTeamFlag());
    }
    return true;
}

bool NBuffInstance::GetRotateEnableState() const {
    return !OneOf(GetBuffType(), {NBuffType::KickMarker, NBuffType::LightSword});
}

// HuntingSpot refuses move commands in every state, while GetMoveEnableState blocks it only until
// it is activated.
bool NBuffInstance::GetMoveCommandEnableState() const {
    return GetBuffType() != NBuffType::HuntingSpot;
}

bool NBuffInstance::GetMoveEnableState() const {
    using T = NBuffType;
    const T type = GetBuffType();
    // This list applies only while the buff is not activated. Once activated, these kinds match
    // none of the checks below and fall through to true.
    if (!m_BuffActivate && OneOf(type, {T::LightJail,    T::RuneJail,  T::PlantJail,
                                        T::DarkJail,     T::TrapJail,  T::TreeJail,
                                        T::MagicJail,    T::Stun,      T::Airbone,
                                        T::AbsTimeStun,  T::KnockBack, T::GlideAttker,
                                        T::Anchor,       T::WaterJail, T::Taken,
                                        T::Sleep,        T::IceJail,   T::StoneMaker,
                                        T::KissOfSnake,  T::Magnetic,  T::KnockBackVerticality,
                                        T::ForceJail,    T::StunPunch, T::HuntingSpot,
                                        T::EnergyCharge, T::Coma,      T::CollabHeroDSkill1})) {
        return false;
    }
    if (m_BuffActivate && OneOf(type, {T::AwStun, T::GazeOfFear, T::HuntingTrap, T::MagneticArrest,
                                       T::MakingAshes, T::GraceOfIce, T::ColdFrost, T::IW_KingSord,
                                       T::IH_SkillAttStun, T::IS_NorthGlacier, T::IS_SkillAttKnock})) {
        return false;
    }
    // StoneSkin and StarNest repeat the conditions of GetEnableState, so that readiness and
    // movement stop and resume together. A changed phase or count has to be changed in both
    // methods.
    if (type == T::StoneSkin) {
        return !(m_BuffActivate && m_BuffPhase == 2);
    }
    if (type == T::StarNest) {
        return !(m_BuffActivate && m_OverlapCount >= 3);
    }
    return true;
}

// The skill matters only for MakeChild, which refuses the ultimate and lets other skills through.
// With a null skill, or without a holder or its AI, MakeChild refuses nothing.
bool NBuffInstance::GetCommandEnableState(const NSkillData* skillData) const {
    using T = NBuffType;
    const T type = GetBuffType();
    if (OneOf(type, {T::Captivation, T::Provocation, T::Drunken, T::EnergyCharge, T::Betrayal})) {
        return false;
    }
    if (m_BuffActivate && OneOf(type, {T::ProvocationBase, T::Deacon, T::IW_MindControl, T::Devil_Zombie})) {
        return false;
    }
    if (type == T::MakeChild && skillData) {
        const NAbilityBase* ability = Ability();
        const NPlayer* holder = ability ? ability->m_Player.Get() : nullptr;
        const NAiBase* ai = holder ? holder->m_Ai.Get() : nullptr;
        return !(ai && ai->IsUltimateSkill(*skillData));
    }
    return true;
}

bool NBuffInstance::GetSkillEnableState() const {
    using T = NBuffType;
    const T type = GetBuffType();
    if (OneOf(type, {T::MagicJail, T::Silent, T::HorizonOfVoid, T::Polymorph, T::Provocation, T::Silence,
                     T::Drunken, T::ForceJail, T::Antikythera, T::Betrayal, T::CollabHeroBUltimate,
                     T::CollabHeroDSkill1})) {
        return false;
    }
    return !(m_BuffActivate &&
             OneOf(type, {T::AwSilence, T::ProvocationBase, T::ThunderHammer, T::IW_SkillSilence}));
}

bool NBuffInstance::GetBaseEnableState() const {
    return GetBuffType() != NBuffType::Polymorph;
}

// The projectile is not consulted: the answer depends on the kind alone, and activation does not
// matter.
bool NBuffInstance::GetObstacleReflectionProjEnableState(NProjectile* /*proj*/) const {
    // The shield bearer's marks on the projectile it turns back (its re-action and damage) are the
    // projectile's to make once the reflection succeeds.
    return OneOf(GetBuffType(), {NBuffType::SteelShield, NBuffType::ShieldBearer});
}

bool NBuffInstance::GetReflectionProjEnableState() const {
    using T = NBuffType;
    const T type = GetBuffType();
    if (OneOf(type, {T::IceBarrier, T::ForceShield, T::ElasticShield, T::CollabHeroESkill1})) {
        return true;
    }
    // Devil_Elastic reflects only while activated, unlike the four kinds above.
    return m_BuffActivate && type == T::Devil_Elastic;
}

// Unbeatable, and GodOfWar while activated, also block death in GetDeathEnableState, under the
// same activation conditions.
bool NBuffInstance::GetTargetEnableState() const {
    using T = NBuffType;
    const T type = GetBuffType();
    if (OneOf(type, {T::HideCritical, T::Unbeatable})) {
        return false;
    }
    return !(m_BuffActivate && OneOf(type, {T::SpiderWeb, T::GodOfWar, T::HidingArrow}));
}

// Captivation, Drunken, Betrayal, Deacon and IW_MindControl refuse commands in
// GetCommandEnableState under the same conditions. Neurotoxin appears here alone of the two.
bool NBuffInstance::GetTeamEnableState() const {
    using T = NBuffType;
    const T type = GetBuffType();
    if (OneOf(type, {T::Captivation, T::Drunken, T::Neurotoxin, T::Betrayal})) {
        return false;
    }
    return !(m_BuffActivate && OneOf(type, {T::Deacon, T::IW_MindControl}));
}

// A null skill is not treated as a base attack, so MobBossMarker then permits the on-hit effects;
// the five kinds listed first refuse them for any skill.
bool NBuffInstance::GetOnHitEnableState(const NSkillData* skillData) const {
    using T = NBuffType;
    const T type = GetBuffType();
    if (OneOf(type, {T::IceJail, T::GraceOfIce, T::ColdFrost, T::IS_NorthGlacier, T::MobRaidMarker})) {
        return false;
    }
    // Bosses ignore the on-hit effects of base attacks.
    return !(type == T::MobBossMarker && skillData && skillData->m_SkillType == NSkillType::Base);
}
