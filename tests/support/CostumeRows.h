#pragma once

#include "client/data/NCostumeData.h"
#include "client/data/NDataManager.h"
#include "tests/support/TableRows.h"

#include <utility>
#include <vector>

namespace testsupport {

// Hands the costume table one row per (costume index, hero group), in that order.
inline void SetCostumeRows(NDataManager& data, const std::vector<std::pair<int, int>>& indexAndGroup) {
    std::vector<NCostumeData> rows;
    for (const auto& [index, group] : indexAndGroup) {
        NCostumeData row;
        row.m_CostumeIndex = index;
        row.m_CardGroup = group;
        rows.push_back(row);
    }
    SetTableRows(data.m_CostumeDataLoad, data.m_CostumeDataMap, std::move(rows),
                 &NCostumeData::m_CostumeIndex);
}

}  // namespace testsupport
