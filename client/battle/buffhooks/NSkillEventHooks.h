#pragma once

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "client/data/NBuffType.h"
#include "engine/math/Vector.h"

#include <array>

#include <memory>

class NBuffInstance;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
class NSkillInstance;
struct NSkillData;

// The skill, projectile, position, level and battle-begin hooks.
// One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NSkillEventHooks {
    // The kinds each hook names, for the tests that cover them all.
    static constexpr std::array kOnSkillKinds{
        NBuffType::TrapJail,       NBuffType::AwOnSkillAddDmg,   NBuffType::AwOnSkillRecover,
        NBuffType::BurnInside,     NBuffType::ColdSkin,          NBuffType::RageSwing,
        NBuffType::Dragonflame,    NBuffType::Allergy,           NBuffType::RapidBlow,
        NBuffType::GlassOfDrink,   NBuffType::ThorShield,        NBuffType::CollabHeroASkill2,
        NBuffType::IW_FairyTear,   NBuffType::IH_RichVein,       NBuffType::IH_SkillPureRange,
        NBuffType::IR_ManaRecycle, NBuffType::IR_ApBoost,        NBuffType::IR_SkillRangeMana,
        NBuffType::IN_ChainBall,   NBuffType::IN_SkillEarthquake};
    static constexpr std::array kOnPostSkillKinds{NBuffType::SwordEnergyRelease};
    static constexpr std::array kOnProjectileKinds{NBuffType::EnergyCharge};
    static constexpr std::array kAddLevelKinds{NBuffType::MysteriousPowder};
    static constexpr std::array kBattleBeginKinds{NBuffType::IH_BeginArmorRegi};
    static constexpr std::array kOnPositionKinds{NBuffType::CallDragon};

    // A skill of the buff's unit asked for or started.
    static void OnSkill(NRealTurnBuffInstance& inst, const NSkillData* skillData, int skill_idx);
    // The unit's skill presentation ended or stopped.
    static void OnPostSkill(NRealTurnBuffInstance& inst, const NSkillData* skillData, int skill_idx);
    // A projectile of the unit launched.
    static void OnProjectile(NRealTurnBuffInstance& inst, NProjectile* proj);
    // The unit's level computed; newAddLevel starts at curLevel.
    static void AddLevel(NRealTurnBuffInstance& inst, int curLevel, int& newAddLevel);
    // A wave's battle begins.
    static void BattleBegin(NRealTurnBuffInstance& inst);
    // The unit was moved.
    static void OnPosition(NRealTurnBuffInstance& inst, const eng::Vector3& pos);
};
