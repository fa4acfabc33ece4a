#pragma once

#include "client/data/NSKillInstType.h"

#include <memory>
#include <string>

class NAbilityBase;
struct NItemData;
struct NSkillData;

// One skill of a hero in one of its slots: the skill's row, the item row that grants it (devil crystals
// only), its level and its cool-down clock. The hero keeps one per slot; the unit's skill inventory holds
// the very same records, so a cool-down started in battle shows wherever the hero's skills are read.
// The record is the player's and lives here; what it reads of a fighting unit (costs, cool-down maxima) is
// defined in client/battle/units/NSkillInstance.cpp.
class NSkillInstance {
public:
    NSkillInstance() = default;
    explicit NSkillInstance(std::shared_ptr<const NSkillData> skillData)
        : m_SkillData(std::move(skillData)) {}
    // Takes over every field, the slot included, so that a backed-up record returns to its slot as it was.
    NSkillInstance(const NSkillInstance& other) = default;
    NSkillInstance& operator=(const NSkillInstance& other) = default;
    virtual ~NSkillInstance() = default;

    int SkillLevel() const { return m_SkillLevel; }
    // Levels outside 1..MAX_SKILL_LEVEL are brought into it.
    void SetSkillLevel(int level);
    bool IsPossibleLevelUp() const;
    bool Cooling() const { return m_Cooling; }
    void SetCooling(bool cooling) { m_Cooling = cooling; }
    float CoolTime() const { return m_CoolTime; }
    void SetCoolTime(float coolTime) { m_CoolTime = coolTime; }
    float CoolProcTime() const { return m_CoolProcTime; }
    void SetCoolProcTime(float coolProcTime) { m_CoolProcTime = coolProcTime; }

    // Advances a running cool-down by the frame's game time and ends it once its length is reached.
    virtual void Update();

    // The cool-down of this skill for the unit: each level above 1 takes the row's factor, each point of the
    // unit's cooling one percent of the row's time off; never above the row's time, never below 0.
    float GetSkillCoolTime(const NAbilityBase* ability) const;
    // Name, level, cool-down and cost lines, then the description; empty without a skill row.
    std::string GetSkillToolTip(const NAbilityBase* ability) const;

    std::shared_ptr<const NSkillData> m_SkillData;
    std::shared_ptr<const NItemData> m_ItemData;
    int m_SkillLevel = 1;
    NSKillInstType m_SkillType = NSKillInstType::Skill_Active1;
    bool m_Cooling = false;
    float m_CoolTime = 0.0f;
    float m_CoolProcTime = 0.0f;
};
