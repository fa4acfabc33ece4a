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

// Reactions of the hit unit after damage: counters, reflections, shared damage, heals, mana, shields,
// breaking, counting, triggers and debuffs. One switch over the buff's kind per hook; a kind the family does
// not name does nothing.
struct NHitUnitHooks {
    // The unit survived a hit (or a heal, heard as negative parts).
    static void OnHitDamage(NRealTurnBuffInstance& inst, const NBuffHookHit& hit);

    // Every kind the hook answers, in the order of the family: counters, reflections and shared damage;
    // heals, mana and shields; breaking, counting, triggers and debuffs.
    static constexpr std::array kKinds{
        NBuffType::CounterAttack,
        NBuffType::Response,
        NBuffType::DamageReflect,
        NBuffType::ItemAdReflect,
        NBuffType::ItemApReflect,
        NBuffType::IT_AdReflectMax,
        NBuffType::IT_ApReflectMax,
        NBuffType::IT_AllReflectMax,
        NBuffType::ElecShield,
        NBuffType::CollabHeroESkill1,
        NBuffType::StormCurtain,
        NBuffType::WhipOfPain,
        NBuffType::MentalExtracting,
        NBuffType::HuntingMark,
        NBuffType::Dazzlement,
        NBuffType::Interview,
        NBuffType::IceMark,
        NBuffType::Dueler,
        NBuffType::MapleStom,
        NBuffType::HealingFactor,
        NBuffType::Imperishable,
        NBuffType::AbsorptionOfSouls,
        NBuffType::HealingPower,
        NBuffType::HotHeart,
        NBuffType::IS_LostGiant,
        NBuffType::LifeSuckBogs,
        NBuffType::IW_HealToMana,
        NBuffType::ElecShock,
        NBuffType::ElectricShock,
        NBuffType::AwLifeShield,
        NBuffType::IS_HpConShield,
        NBuffType::AwHealShield,
        NBuffType::IA_HealAccumShield,
        NBuffType::CircleOfSoul,
        NBuffType::Sleep,
        NBuffType::KissOfSnake,
        NBuffType::Coma,
        NBuffType::DarkPlague,
        NBuffType::DestructionWave,
        NBuffType::GraceOfIce,
        NBuffType::AncientProtection,
        NBuffType::Bandage,
        NBuffType::Irritation,
        NBuffType::SteelShock,
        NBuffType::Devil_Shock,
        NBuffType::IndomitableWill,
        NBuffType::Sandbag,
        NBuffType::IncarnationOfRevenge,
        NBuffType::FantasyVision,
        NBuffType::LastExplosion,
        NBuffType::DivinityWing,
        NBuffType::IR_LifeWellBaseAtt,
        NBuffType::RuneGate,
        NBuffType::LanternDistortion,
        NBuffType::IA_IceArmor,
        NBuffType::StoneSkin,
        NBuffType::ColdSkin,
        NBuffType::SuckSoulFragment,
        NBuffType::SuperStrength,
    };
};
