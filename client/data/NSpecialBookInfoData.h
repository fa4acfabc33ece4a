#pragma once

#include "engine/codec/Record.h"

#include <string>
#include <vector>

// A special book page: its title, whether it is shown and the card kinds it shows.
struct NSpecialBookInfoData {
    int m_Index = 0;
    std::string titleNS;
    bool m_Show = false;
    std::vector<int> m_Special;

    // The table has no snapshot form; the record only lets the common reader hold it.
    ENG_RECORD(NSpecialBookInfoData, ENG_FIELD(m_Index), ENG_FIELD(titleNS), ENG_FIELD(m_Show),
               ENG_FIELD(m_Special))
};
