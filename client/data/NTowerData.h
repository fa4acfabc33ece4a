#pragma once

#include "client/wire/NAttribute.h"
#include "engine/codec/Record.h"

#include <string>

// One row of the infinite-tower table: the tower's name and element and the first stage of each variant.
struct NTowerData {
    int m_TowerIndex = 0;
    std::string m_TowerNameNs;
    NAttribute m_Attribute = NAttribute::None;
    int m_AngelStageBegin = 0;
    int m_DragonStageBegin = 0;
    ENG_RECORD(NTowerData, ENG_FIELD(m_TowerIndex), ENG_FIELD(m_TowerNameNs), ENG_FIELD(m_Attribute),
               ENG_FIELD(m_AngelStageBegin), ENG_FIELD(m_DragonStageBegin))

    // The localised name; empty for an empty name.
    std::string GetTowerNameNS() const;
};
