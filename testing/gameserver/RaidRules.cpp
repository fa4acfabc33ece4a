/*
 * Holds the raid arithmetic and the readers that turn table files into bosses and reward rows.
 * ReadRaidBosses joins two files, reading the stages' difficulties first and then the raids that
 * refer to them, and gets hit points from RaidBossMaxHp. ReadRaidRewards builds the map that
 * RaidClaimReward later searches, where row order decides which row pays. No state is kept between
 * calls, and a reader whose file fails returns an empty optional instead of a partial result.
 */
#include "testing/gameserver/RaidRules.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NRaidInfoData.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/TableFile.h"

#include <algorithm>
#include <map>

namespace testing_gameserver {

std::int64_t RaidDamageTaken(std::int64_t hpLeft, std::uint64_t damage) {
    // Must come before the cast below, which would turn negative hit points into a huge limit.
    if (hpLeft <= 0) {
        return 0;
    }
    // Compared unsigned, so damage beyond the signed range does not turn negative. The result
    // never exceeds hpLeft and fits the signed type again: 1000 damage against 300 left takes 300.
    return static_cast<std::int64_t>(std::min<std::uint64_t>(damage, static_cast<std::uint64_t>(hpLeft)));
}

RaidWindow RaidOpenWindow(const eng::DateTime& now) {
    return {now.AddSeconds(-24.0 * 3600.0), now.AddSeconds(7.0 * 24.0 * 3600.0)};
}

bool RaidStartLocked(NLevelOfDifficulty difficulty, std::uint32_t depth) {
    const int stage = NRaidInfoData::RaidLockStage(difficulty);
    // A lock stage of 0 or less means no lock. Reaching the stage itself opens the raid: with a
    // lock stage of 30, depth 29 is locked and 30 is not.
    return stage > 0 && depth < static_cast<std::uint32_t>(stage);
}

std::int64_t RaidBossMaxHp(std::uint32_t level, NLevelOfDifficulty difficulty) {
    // Level 0 counts as 1. The loop depends on the numeric value of the difficulty: level 10 at
    // value 2 gives 10,000 x 5 x 5 = 250,000.
    std::int64_t hp = 1000LL * std::max<std::uint32_t>(level, 1);
    for (int step = 0; step < static_cast<int>(difficulty); ++step) {
        hp *= 5;
    }
    return hp;
}

std::optional<std::vector<SharedModeState::RaidBoss>> ReadRaidBosses(const std::string& raidPath,
                                                                     const std::string& stagePath,
                                                                     std::string& error) {
    std::map<std::uint32_t, NLevelOfDifficulty> difficulties;
    // A missing cell or an unknown name counts as Easy, and a repeated id keeps its last row.
    const bool stages = table::ForEachRow(stagePath, error, [&](eng::XmlTable::Node row) {
        const eng::XmlTable::Node cell = row.Child("levelOfDifficulty");
        difficulties[table::Number(row, "id")] =
            (cell ? eng::EnumParse<NLevelOfDifficulty>(cell.Text()) : std::nullopt)
                .value_or(NLevelOfDifficulty::Easy);
    });
    if (!stages) {
        return std::nullopt;
    }
    std::vector<SharedModeState::RaidBoss> bosses;
    const bool raids = table::ForEachRow(raidPath, error, [&](eng::XmlTable::Node row) {
        const std::uint32_t id = table::Number(row, "id");
        if (id == 0) {
            return;
        }
        // A raid whose stage is not in the stage table is still listed, as Easy.
        const auto stage = difficulties.find(table::Number(row, "stageIdx"));
        const NLevelOfDifficulty difficulty =
            stage == difficulties.end() ? NLevelOfDifficulty::Easy : stage->second;
        const std::uint32_t level = table::Number(row, "level");
        // Hit points use the full level, while the boss record caps it at 255 to fit its byte:
        // level 300 is stored as 255 but keeps the hit points of 300.
        const std::int64_t hp = RaidBossMaxHp(level, difficulty);
        bosses.push_back(
            {id, hp, hp, id, difficulty, static_cast<std::uint8_t>(std::min<std::uint32_t>(level, 255))});
    });
    if (!raids) {
        return std::nullopt;
    }
    return bosses;
}

std::optional<RaidRewardRows> ReadRaidRewards(const std::string& path, std::string& error) {
    RaidRewardRows table;
    const bool read = table::ForEachRow(path, error, [&](eng::XmlTable::Node group) {
        const eng::XmlTable::Node name = group.Child("raidDifficult");
        const NLevelOfDifficulty difficulty =
            name ? NRaidRewardData::StrToNDifficultyType(name.Text()) : NLevelOfDifficulty::Easy;
        // Groups of the same difficulty append to one list in file order. A group without reward
        // cells leaves an empty list, which RaidClaimReward treats like no rows.
        std::vector<NRaidRewardData>& rows = table[difficulty];
        for (eng::XmlTable::Node cells : group) {
            if (cells.Name() != "raidReward") {
                continue;
            }
            NRaidRewardData& row = rows.emplace_back();
            row.m_RewardType = static_cast<int>(table::Number(cells, "rewardType"));
            row.m_ValueMin = table::Number(cells, "valueMin");
            row.m_ValueMax = table::Number(cells, "valueMax");
            row.m_JoinRewardFactor = table::Real(cells, "joinRewardFactor", 0.0f);
            row.m_ClearRewardFactor = table::Real(cells, "clearRewardFactor", 0.0f);
        }
    });
    if (!read) {
        return std::nullopt;
    }
    return table;
}

NRaidRewardData::Amount RaidClaimReward(const RaidRewardRows& table, NLevelOfDifficulty difficulty,
                                        std::uint32_t bossLevel, std::uint64_t place, std::uint64_t attackers) {
    NRaidRewardData::Amount paid;
    const auto rows = table.find(difficulty);
    // Places count from 1. These tests also rule out zero attackers before the division below,
    // since any place from 1 up is then too large.
    if (rows == table.end() || rows->second.empty() || place == 0 || place > attackers) {
        return paid;
    }
    const int level = static_cast<int>(std::min<std::uint32_t>(bossLevel, 255));
    // The top share in whole per cent, rounded up: the first of 200 is in the top 1 per cent.
    const std::uint64_t share = (place * 100 + attackers - 1) / attackers;
    // Both bounds are inclusive, and a row of another type gets value 0 and covers nothing. Place
    // 3 of 200 has the share (300 + 199) / 200 = 2, so a type 2 row from 2 to 5 covers it.
    const auto covers = [&](const NRaidRewardData& row) {
        const std::uint64_t value = row.m_RewardType == 1 ? place : row.m_RewardType == 2 ? share : 0;
        return value != 0 && value >= row.m_ValueMin && value <= row.m_ValueMax;
    };
    const auto add = [&paid](const NRaidRewardData::Amount& amount) {
        paid.currency = amount.currency;
        paid.count += std::max(amount.count, 0);
    };
    // Only the first covering row pays, even if the place also fits a later one. Without a match
    // the basic reward below can still be paid.
    const auto row = std::find_if(rows->second.begin(), rows->second.end(), covers);
    if (row != rows->second.end()) {
        add(row->RewardAmount(0, level, &difficulty));
        add(row->RewardAmount(1, level, &difficulty));
    }
    // The basic tab lists the raid levels 1 to the ranking's length; a boss of an older record counts as 1.
    const int basicLevel = std::max(level, 1);
    // Bosses above the listed levels get no basic reward. The row is built on the spot, with its
    // range narrowed to this one level, and is not looked up in the table.
    if (basicLevel <= NConstantsCS::Raid::MAX_RANK_LIST_COUNT) {
        NRaidRewardData basic;
        basic.m_RewardType = 3;
        basic.m_ValueMin = basic.m_ValueMax = static_cast<std::uint32_t>(basicLevel);
        add(basic.RewardAmount(2, level, &difficulty));
    }
    return paid;
}

}  // namespace testing_gameserver
