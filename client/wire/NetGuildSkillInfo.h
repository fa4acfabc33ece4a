#pragma once

#include "client/wire/NGuildSkillState.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// One guild skill.
struct NetGuildSkillInfo {
    std::uint32_t skillSeq = 0;
    std::uint16_t skillLevel = 0;
    NGuildSkillState skillState = NGuildSkillState::Normal;
    eng::DateTime skillResearchDate;

    ENG_RECORD(NetGuildSkillInfo, ENG_FIELD(skillSeq), ENG_FIELD(skillLevel), ENG_FIELD(skillState),
               ENG_FIELD(skillResearchDate))
};
