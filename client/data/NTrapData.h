#pragma once

#include "engine/codec/Record.h"

#include <memory>
#include <string>
#include <vector>

struct NCardData;

// One row of the trap table: a stage trap, itself a hero row, and the epic heroes it brings. The hero rows
// are looked up when the table is read; the three epic lists run in parallel by position.
struct NTrapData {
    int m_TrapIndex = 0;
    // One slot per listed hero id; null where the id is 0 or less or names no hero row.
    std::vector<std::shared_ptr<const NCardData>> m_EpicDataList;
    std::vector<int> m_EpicSocialList;
    std::vector<int> m_EpicLevelList;
    // Null when the trap names no hero row.
    std::shared_ptr<const NCardData> m_TrapData;
    int m_TrapLevel = 0;
    std::string m_TrapCinePath;

    // The snapshot form of a row: the hero rows as their ids, looked up again when the snapshot is read.
    struct Snapshot {
        int m_TrapIndex = 0;
        std::vector<int> m_EpicCardList;
        std::vector<int> m_EpicSocialList;
        std::vector<int> m_EpicLevelList;
        int m_TrapCard = 0;
        int m_TrapLevel = 0;
        std::string m_TrapCinePath;

        ENG_RECORD(Snapshot, ENG_FIELD(m_TrapIndex), ENG_FIELD(m_EpicCardList), ENG_FIELD(m_EpicSocialList),
                   ENG_FIELD(m_EpicLevelList), ENG_FIELD(m_TrapCard), ENG_FIELD(m_TrapLevel),
                   ENG_FIELD(m_TrapCinePath))
    };
};
