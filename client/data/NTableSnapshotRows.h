#pragma once

// The snapshot forms of the tables whose rows are no record of their own: each table's loader reads them
// back, and NDataManager's snapshot writers (NDataManagerSnapshots.cpp) write them.

#include "client/data/NRaidRewardData.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "engine/codec/Record.h"

#include <string>
#include <vector>

namespace ndata_snapshot {

// One row of the string table.
struct TempStringData {
    int m_Index = 0;
    std::string m_StringData;
    ENG_RECORD(TempStringData, ENG_FIELD(m_Index), ENG_FIELD(m_StringData))
};

// One word of the slang table.
struct SlangWord {
    std::string m_Word;
    ENG_RECORD(SlangWord, ENG_FIELD(m_Word))
};

// One row of the hot-hero table.
struct CardHotRow {
    int m_CardGroup = 0;
    ENG_RECORD(CardHotRow, ENG_FIELD(m_CardGroup))
};

// The raid reward table: one difficulty and its brackets per record.
struct NRaidRewardGroup {
    NLevelOfDifficulty m_Difficulty = NLevelOfDifficulty::Easy;
    std::vector<NRaidRewardData> m_Rewards;
    ENG_RECORD(NRaidRewardGroup, ENG_FIELD(m_Difficulty), ENG_FIELD(m_Rewards))
};

}  // namespace ndata_snapshot
