#pragma once

#include "client/data/NSKillInstType.h"

#include <memory>

struct NItemData;
struct NSkillData;

// One skill of a hero in one of its slots: the skill's row, the item row that grants it (devil crystals
// only) and its level.
class NSkillInstance {
public:
    NSkillInstance() = default;
    explicit NSkillInstance(std::shared_ptr<const NSkillData> skillData)
        : m_SkillData(std::move(skillData)) {}

    int SkillLevel() const { return m_SkillLevel; }
    // Levels outside 1..MAX_SKILL_LEVEL are brought into it.
    void SetSkillLevel(int level);

    std::shared_ptr<const NSkillData> m_SkillData;
    std::shared_ptr<const NItemData> m_ItemData;
    int m_SkillLevel = 1;
    NSKillInstType m_SkillType = NSKillInstType::Skill_Active1;
};
