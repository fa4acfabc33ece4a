/*
 * Loads the temple's season reward rows and picks one by place or by id. Read joins each row to
 * its reward entries once, so the lookups only scan the rows in memory. Both lookups return a
 * pointer into rows, which holds only while that vector is unchanged.
 */
#include "testing/gameserver/TempleRewardRules.h"

#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/TableFile.h"

#include <algorithm>

namespace testing_gameserver {

std::optional<TempleRewardRules> TempleRewardRules::Read(const std::string& folder, std::string& error) {
    std::optional<std::map<std::uint32_t, std::vector<StageReward>>> rewards =
        AdventureTables::ReadRewardRows(folder, error);
    if (!rewards) {
        return std::nullopt;
    }
    TempleRewardRules rules;
    const bool read =
        table::ForEachRow(folder + "/RewardDeathTemple.xml", error, [&](eng::XmlTable::Node cells) {
            Row row;
            row.id = table::Number(cells, "id");
            row.type = table::Number(cells, "rewardType");
            row.rankMin = table::Number(cells, "rankMin");
            row.rankMax = table::Number(cells, "rankMax");
            auto found = rewards->find(table::Number(cells, "rewardId"));
            // A rewardId with no match keeps the row, with an empty reward list.
            if (found != rewards->end()) {
                // Copied rather than moved, since several rows may name the same rewardId.
                row.rewards = found->second;
            }
            // Number gives 0 for a missing or malformed id, so such rows are dropped.
            if (row.id != 0) {
                rules.rows.push_back(std::move(row));
            }
        });
    if (!read) {
        return std::nullopt;
    }
    return rules;
}

const TempleRewardRules::Row* TempleRewardRules::ForPlace(std::uint64_t rank, std::uint64_t ranked) const {
    if (rank == 0 || ranked == 0) {
        return nullptr;
    }
    // Multiplying both sides avoids a truncating division. With rankMax 10 and 40 ranked, place 4
    // earns (400 <= 400) and place 5 does not (500 > 400).
    auto earns = [&](const Row& row) {
        if (row.type == 1) {
            return rank >= row.rankMin && rank <= row.rankMax;
        }
        // The top share: the place within rankMax per cent of the ranked players.
        return row.type == 4 && rank * 100 <= static_cast<std::uint64_t>(row.rankMax) * ranked;
    };
    auto found = std::find_if(rows.begin(), rows.end(), earns);
    return found == rows.end() ? nullptr : &*found;
}

const TempleRewardRules::Row* TempleRewardRules::Find(std::uint32_t id) const {
    auto found = std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.id == id; });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace testing_gameserver
