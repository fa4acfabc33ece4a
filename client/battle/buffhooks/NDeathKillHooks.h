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

// The death and kill hooks: revives, death explosions, mark rewards, kill counters and the zombie's move to
// the other side. One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NDeathKillHooks {
    // The kinds each hook names, for the tests that cover them all.
    static constexpr std::array kDeathKinds{
        NBuffType::Samsara,      NBuffType::LastExplosion, NBuffType::TargetOfAssassination,
        NBuffType::Imperishable, NBuffType::IA_Revive,     NBuffType::Devil_BloodWell};
    static constexpr std::array kKillKinds{NBuffType::IH_CollectKill,   NBuffType::IS_KillCool,
                                           NBuffType::IN_KillHpMpRegen, NBuffType::Devil_CorpseSuck,
                                           NBuffType::Devil_Mantra,     NBuffType::Devil_Zombie};

    // Death of the buff's unit.
    static void Death(NRealTurnBuffInstance& inst, NPlayer* attPlayer,
                      const std::shared_ptr<NSkillInstance>& skillInst);
    // A kill by the buff's unit.
    static void Kill(NRealTurnBuffInstance& inst, NPlayer* tarPlayer,
                     const std::shared_ptr<NSkillInstance>& skillInst);
};
