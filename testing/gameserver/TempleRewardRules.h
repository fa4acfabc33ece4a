#pragma once

#include "testing/gameserver/StageReward.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// The death temple's season rewards as the stand-in settles them (RewardDeathTemple.xml with the Reward.xml
// rows they name): a place range (type 1) or a top share in per cent (type 4, the share in rankMax).
struct TempleRewardRules {
    struct Row {
        std::uint32_t id = 0;
        std::uint32_t type = 0;
        std::uint32_t rankMin = 0;
        std::uint32_t rankMax = 0;
        std::vector<StageReward> rewards;
    };
    // In table order.
    std::vector<Row> rows;

    // None, with the reason in error, when a file does not read; a missing file gives no rows.
    static std::optional<TempleRewardRules> Read(const std::string& folder, std::string& error);
    // The first season row, in table order, that place among that many ranked players earns; none when no
    // row does (or nobody is ranked).
    const Row* ForPlace(std::uint64_t rank, std::uint64_t ranked) const;
    const Row* Find(std::uint32_t id) const;
};

}  // namespace testing_gameserver
