#pragma once

#include "engine/codec/Record.h"

#include <vector>

// A hero-book page: the hero groups under each heading and the collection sets of the page.
struct NBookInfoData {
    int m_Index = 0;
    std::vector<int> m_King;
    std::vector<int> m_Executor;
    std::vector<int> m_Normal;
    std::vector<int> m_Epic;
    std::vector<int> m_Collect;

    // The table has no snapshot form; the record only lets the common reader hold it.
    ENG_RECORD(NBookInfoData, ENG_FIELD(m_Index), ENG_FIELD(m_King), ENG_FIELD(m_Executor),
               ENG_FIELD(m_Normal), ENG_FIELD(m_Epic), ENG_FIELD(m_Collect))
};
