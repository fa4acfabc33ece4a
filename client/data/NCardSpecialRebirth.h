#pragma once

#include "engine/codec/Record.h"

#include <vector>

// A special rebirth (compose) recipe: the heroes it is found by and the materials it takes.
struct NCardSpecialRebirth {
    // One material: a hero or item id and how many.
    struct ComposeMatInfo {
        int index = 0;
        int count = 0;
        ENG_RECORD(ComposeMatInfo, ENG_FIELD(index), ENG_FIELD(count))
    };

    int m_Index = 0;
    int m_SortIndex = 0;
    int m_Grade = 0;
    int m_Page = 0;
    std::vector<int> m_CheckIndexList;
    std::vector<ComposeMatInfo> m_MatCardList;
    std::vector<ComposeMatInfo> m_MatItemList;
    std::vector<ComposeMatInfo> m_MatGoodsList;
    std::vector<ComposeMatInfo> m_MatSoulList;

    // The table has no snapshot form; the record only lets the common reader hold it.
    ENG_RECORD(NCardSpecialRebirth, ENG_FIELD(m_Index), ENG_FIELD(m_SortIndex), ENG_FIELD(m_Grade),
               ENG_FIELD(m_Page), ENG_FIELD(m_CheckIndexList), ENG_FIELD(m_MatCardList),
               ENG_FIELD(m_MatItemList), ENG_FIELD(m_MatGoodsList), ENG_FIELD(m_MatSoulList))
};
