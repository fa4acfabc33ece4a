#pragma once

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "engine/math/Vector.h"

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
