#pragma once

#include "engine/core/Component.h"

#include <memory>

class NSkillInstance;

// A unit's skill inventory, on the unit's own scene object: which skills the unit has, in which slot and at
// which level, and their cool-downs. The hero keeps one skill instance per slot and makes each through here.
class NSkillInven : public eng::Component {
    ENG_CLASS(NSkillInven, eng::Component)
public:
    // A fresh skill instance: level 1 in the first active slot, without a skill row.
    static std::shared_ptr<NSkillInstance> CreateSkillInstance();
};

ENG_OPERATIONS(NSkillInven)
