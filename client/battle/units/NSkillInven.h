#pragma once

#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <vector>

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

    // Rebuilds the unit's skills from the hero's slots; every skill starts ready.
    virtual void BuildSkill(const NCardInstance* CardInst);
    // Every skill ready again.
    virtual void ResetSkillCool();
    // Starts the skill's cool-down of that many seconds of game time.
    void StartSkillCool(const NSkillData& skill, float seconds);
    // Whether the skill is cooling down.
    bool IsSkillCool(const NSkillData& skill) const;
    // The unit's instance of that skill row, or none.
    std::shared_ptr<NSkillInstance> FindSkillInst(const NSkillData& skill) const;
    const std::vector<std::shared_ptr<NSkillInstance>>& SkillInstList() const { return m_SkillInstList; }

    // Counts the cool-downs down.
    void Update() override;

    // Buff list, event forwarding, enable states and equipment buffs.
    // needed by enable states; owned by the skill inventory behaviour: the unit used the skill, whose
    // cool-down starts.
    virtual void OnSkill(const NSkillData* skillData);

private:
    std::vector<std::shared_ptr<NSkillInstance>> m_SkillInstList;
    // Seconds left by skill row id; ordered, so that a battle replays alike.
    std::map<int, float> m_SkillCool;
};

ENG_OPERATIONS(NSkillInven)
