#pragma once

#include "engine/codec/Record.h"

// One row of the invasion defence-tool table: a tool made of a hero row at a level.
struct NInvadeDefenceToolData {
    int m_Index = 0;
    int m_Level = 0;
    int m_CardIndex = 0;
    ENG_RECORD(NInvadeDefenceToolData, ENG_FIELD(m_Index), ENG_FIELD(m_Level), ENG_FIELD(m_CardIndex))
};
