#pragma once

#include "client/data/NChanceTable.h"
#include "client/data/NChanceTableData.h"
#include "client/data/NChanceTableDataInfo.h"
#include "client/data/NDataManager.h"
#include "client/wire/NRewardReposit.h"
#include "tests/support/TableRows.h"

#include <memory>
#include <vector>

namespace testsupport {

// A chance table of one group that draws one of the rows (heroes or items, by the store), each once: its
// data row goes into the tables under the index.
inline std::shared_ptr<NChanceTable> OneGroupChanceTable(NDataManager& data, int index,
                                                         NRewardReposit reposit,
                                                         const std::vector<int>& rows) {
    NChanceTableData group;
    group.m_Index = index;
    for (const int row : rows) {
        group.m_DataList.push_back(std::make_shared<NChanceTableDataInfo>(NChanceTableDataInfo{row, 1, 1}));
    }
    SetTableRows(data.m_ChanceTableDataLoad, data.m_ChanceTableDataMap, {group}, &NChanceTableData::m_Index);
    auto table = std::make_shared<NChanceTable>();
    table->m_RewardReposit = reposit;
    table->m_ChanceInfoList.push_back(std::make_shared<NChanceTable::NChanceInfo>());
    table->m_ChanceInfoList[0]->m_ChanceInfoData.push_back(std::make_shared<NChanceTable::NChanceInfoData>());
    table->m_ChanceInfoList[0]->m_ChanceInfoData[0]->m_DataId = index;
    return table;
}

}  // namespace testsupport
