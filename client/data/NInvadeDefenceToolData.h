#pragma once

#include "engine/codec/Record.h"

#include <memory>

struct NCardData;

// One row of the invasion defence-tool table: a tool made of a hero row at a level.
struct NInvadeDefenceToolData {
    int m_Index = 0;
    int m_Level = 0;
    int m_CardIndex = 0;
    // The hero row m_CardIndex, looked up afresh (the row keeps no copy of it); null when missing.
    std::shared_ptr<const NCardData> CardData() const;
    // The hero row's group; 0 when the row is missing.
    int CardGroup() const;
    ENG_RECORD(NInvadeDefenceToolData, ENG_FIELD(m_Index), ENG_FIELD(m_Level), ENG_FIELD(m_CardIndex))
};
