#pragma once

struct NSkillData;

// A unit's AI. The skill text asks it whether a skill is the unit's ultimate.
class NAiBase {
public:
    virtual ~NAiBase() = default;

    // The skill row id of the unit's ultimate skill; 0 when it has none.
    int m_UltimateSkillIndex = 0;

    virtual bool IsUltimateSkill(const NSkillData& skill) const;
};
