#pragma once

#include "client/data/NGuildSkillType.h"
#include "engine/codec/Record.h"

#include <memory>

struct NBuffData;

// One guild research skill: what it raises, the skill and laboratory levels it needs, and the buff it grants.
struct NGuildSkillData {
    int m_GuildSkillIndex = 0;
    NGuildSkillType m_GuildSkillType = NGuildSkillType::Ad;
    int m_LabEnhance = 0;
    int m_ParentId = 0;
    int m_ParentEnhance = 0;
    int m_Step = 0;
    // A buff row id.
    int m_Buff = 0;

    // The buff row m_Buff, or null.
    std::shared_ptr<const NBuffData> GetBuffData() const;

    ENG_RECORD(NGuildSkillData, ENG_FIELD(m_GuildSkillIndex), ENG_FIELD(m_GuildSkillType),
               ENG_FIELD(m_LabEnhance), ENG_FIELD(m_ParentId), ENG_FIELD(m_ParentEnhance), ENG_FIELD(m_Step),
               ENG_FIELD(m_Buff))
};
