/*
 * Fills a data manager with a small fixed set of heroes and the skills they name. SetRows files
 * the heroes from CardRows, then two skill rows keyed by skill index. A hero row carries just a
 * skill id, so its way of attacking is reached through the skill table.
 */
#pragma once

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/TableRows.h"

#include <vector>

// The hero and skill rows of the troop placement tests: 1001 and 1003 are one family (40), both melee;
// 1002 (41) and 1005 (43) shoot; 1004 (42) has no skill row; 1006 (44) is melee.
namespace placement {

constexpr int kMeleeSkill = 7001;
constexpr int kRangedSkill = 7002;

inline std::vector<NCardData> CardRows() {
    struct Row {
        int index, group, skill;
    };
    // SetRows files no skill under 7999, so the id of hero 1004 leads to no row.
    const Row rows[] = {{1001, 40, kMeleeSkill}, {1002, 41, kRangedSkill}, {1003, 40, kMeleeSkill},
                        {1004, 42, 7999},        {1005, 43, kRangedSkill}, {1006, 44, kMeleeSkill}};
    std::vector<NCardData> cards;
    for (const Row& r : rows) {
        NCardData card;
        card.m_CardIndex = r.index;
        card.m_CardGroup = r.group;
        card.m_BaseSkillDataId0 = r.skill;
        cards.push_back(card);
    }
    return cards;
}

inline void SetRows(NDataManager& data) {
    heroes::SetCardRows(data, CardRows());
    std::vector<NSkillData> skills(2);
    skills[0].m_SkillIndex = kMeleeSkill;
    // Changing this type turns every hero that names kMeleeSkill: 1001, 1003 and 1006.
    skills[0].m_TargetingType = NTargetingType::Melee;
    skills[1].m_SkillIndex = kRangedSkill;
    skills[1].m_TargetingType = NTargetingType::Projectile;
    testsupport::SetTableRows(data.m_SkillDataLoad, data.m_SkillDataMap, std::move(skills),
                              &NSkillData::m_SkillIndex);
}

}  // namespace placement
