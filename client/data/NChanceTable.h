#pragma once

#include "client/wire/NRewardReposit.h"

#include <memory>
#include <string_view>
#include <vector>

// A lottery: the repository its results land in, its chance columns and its weighted groups of entries (the
// group at a position belongs to the column at that position).
struct NChanceTable {
    struct NChanceColumn {
        int m_ColumnId = 0;
        float m_Chance = 0.0f;
    };
    struct NChanceInfoData {
        // Id of a chance table data row.
        int m_DataId = 0;
        float m_Chance = 0.0f;
        bool m_Pickup = false;
    };
    struct NChanceInfo {
        std::vector<std::shared_ptr<NChanceInfoData>> m_ChanceInfoData;
    };

    int m_Index = 0;
    NRewardReposit m_RewardReposit = NRewardReposit::None;
    std::vector<std::shared_ptr<NChanceColumn>> m_ChanceColumnList;
    std::vector<std::shared_ptr<NChanceInfo>> m_ChanceInfoList;

    // The repository from None to Scales3Inven whose name is exactly the text; None otherwise, silently.
    static NRewardReposit ToReposit(std::string_view text);
};
