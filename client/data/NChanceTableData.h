#pragma once

#include "client/data/NChanceTableDataInfo.h"
#include "client/wire/NRewardReposit.h"

#include <memory>
#include <vector>

// The entries a lottery can yield, with their count ranges, for showing the odds.
struct NChanceTableData {
    int m_Index = 0;
    NRewardReposit m_RewardReposit = NRewardReposit::None;
    std::vector<std::shared_ptr<NChanceTableDataInfo>> m_DataList;
};
