#pragma once

#include "client/wire/NAttribute.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "engine/codec/Record.h"

#include <string>

// One row of the raid table: a raid boss, its level, element and stage.
struct NRaidInfoData {
    int m_Id = 0;
    int m_Level = 0;
    NAttribute m_Attribute = NAttribute::None;
    int m_StageIdx = 0;
    std::string m_AbilityDesc;
    std::string m_ExplanationDesc;
    ENG_RECORD(NRaidInfoData, ENG_FIELD(m_Id), ENG_FIELD(m_Level), ENG_FIELD(m_Attribute),
               ENG_FIELD(m_StageIdx), ENG_FIELD(m_AbilityDesc), ENG_FIELD(m_ExplanationDesc))

    // The difficulty of the raid's stage row; Easy when it is missing.
    NLevelOfDifficulty GetLevelOfDifficulty() const;
    // The stage to clear before a raid of that difficulty, 0 for none: Normal after the normal raid stage,
    // Epic and every harder difficulty after the hard one. The game server judges a start by the same rule.
    static int RaidLockStage(NLevelOfDifficulty difficulty);
};
