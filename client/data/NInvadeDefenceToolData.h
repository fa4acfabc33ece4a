#pragma once

#include "engine/codec/Record.h"

#include <memory>
#include <utility>

struct NCardData;

// One row of the invasion defence-tool table: a tool made of a hero row at a level.
struct NInvadeDefenceToolData {
    int m_Index = 0;
    int m_Level = 0;
    int m_CardIndex = 0;
    // A copy of the hero row that represents the tool, kept once someone sets it; null at first.
    std::shared_ptr<const NCardData> m_CardData;
    // The kept row when set; otherwise the hero row m_CardIndex looked up afresh (the lookup keeps nothing);
    // null when missing.
    std::shared_ptr<const NCardData> CardData() const;
    void SetCardData(std::shared_ptr<const NCardData> card) { m_CardData = std::move(card); }
    // The hero row's group; 0 when the row is missing.
    int CardGroup() const;
    ENG_RECORD(NInvadeDefenceToolData, ENG_FIELD(m_Index), ENG_FIELD(m_Level), ENG_FIELD(m_CardIndex))
};
