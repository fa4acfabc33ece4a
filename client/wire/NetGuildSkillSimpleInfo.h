#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// A guild skill's level.
struct NetGuildSkillSimpleInfo {
    std::uint32_t skillSeq = 0;
    std::uint16_t skillLevel = 0;

    ENG_RECORD(NetGuildSkillSimpleInfo, ENG_FIELD(skillSeq), ENG_FIELD(skillLevel))
};
