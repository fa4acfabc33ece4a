#pragma once

#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"

#include <memory>

namespace testsupport {

// Gives the unit an AI that is playing its ultimate (skill 77) now, so that the battle sees an ultimate
// play out until the test calls StopSkillSync on the AI returned.
inline NAiBase* PlayUltimate(NPlayer& caster) {
    auto* ai = caster.Owner().AddComponent<NAiBase>();
    caster.m_Ai = ai;
    ai->m_Player = &caster;
    NSkillData ultimate;
    ultimate.m_SkillIndex = 77;
    ai->m_UltimateSkillIndex = 77;
    ai->SetActiveSkillData(std::make_shared<const NSkillData>(ultimate));
    ai->AniState_Skill(1);
    return ai;
}

}  // namespace testsupport
