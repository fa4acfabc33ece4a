#pragma once

#include "engine/codec/Record.h"

#include <memory>

struct NCardData;

// One row of the invasion defence-tool table: a tool made of a hero row at a level.
struct NInvadeDefenceToolData {
    int m_Index = 0;
    int m_Level = 0;
    int m_CardIndex = 0;
    // A cache of the hero row, set by its holder; a lookup does not fill it.
    std::shared_ptr<const NCardData> m_CardData;

    // The cached hero row, else the row m_CardIndex looked up afresh; null without either.
    std::shared_ptr<const NCardData> CardData() const;
    void SetCardData(std::shared_ptr<const NCardData> card) { m_CardData = std::move(card); }
    // The hero row's group; 0 when the row is missing.
    int CardGroup() const;
    ENG_RECORD(NInvadeDefenceToolData, ENG_FIELD(m_Index), ENG_FIELD(m_Level), ENG_FIELD(m_CardIndex))
};
