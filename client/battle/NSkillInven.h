#pragma once

#include "engine/core/Component.h"

#include <memory>

class NCardInstance;
class NSkillInstance;
struct NSkillData;

// A unit's skill inventory, on the unit's own scene object: which skills the unit has, in which slot and at
// which level, and their cool-downs. The hero keeps one skill instance per slot and makes each through here.
class NSkillInven : public eng::Component {
    ENG_CLASS(NSkillInven, eng::Component)
public:
    // A fresh skill instance: level 1 in the first active slot, without a skill row.
    static std::shared_ptr<NSkillInstance> CreateSkillInstance();

    // Rebuilds the unit's skills from the hero.
    virtual void BuildSkill(const NCardInstance* CardInst);
    // Every skill ready again.
    virtual void ResetSkillCool();
    // Whether the skill is cooling down.
    bool IsSkillCool(const NSkillData& skill) const;
};

ENG_OPERATIONS(NSkillInven)
