#pragma once

#include "client/wire/NGuildLabState.h"
#include "client/wire/NGuildLaboratory.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// One guild laboratory.
struct NetGuildLabInfo {
    NGuildLaboratory labType = NGuildLaboratory::Castle;
    std::uint16_t labLevel = 0;
    NGuildLabState labState = NGuildLabState::Normal;
    eng::DateTime labResearchDate;

    ENG_RECORD(NetGuildLabInfo, ENG_FIELD(labType), ENG_FIELD(labLevel), ENG_FIELD(labState),
               ENG_FIELD(labResearchDate))
};
