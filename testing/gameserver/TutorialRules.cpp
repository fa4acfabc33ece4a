/*
 * Builds the tutorial rules from two tables: the reward rows are read first, keyed by number, and
 * each tutorial row then picks its rewards from them through its rewardId.
 */
#include "testing/gameserver/TutorialRules.h"

#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/TableFile.h"

namespace testing_gameserver {

std::optional<TutorialRules> TutorialRules::Read(const std::string& folder, std::string& error) {
    std::optional<std::map<std::uint32_t, std::vector<StageReward>>> rows =
        AdventureTables::ReadRewardRows(folder, error);
    if (!rows) {
        return std::nullopt;
    }
    TutorialRules rules;
    const bool read = table::ForEachRow(folder + "/TutoData.xml", error, [&](eng::XmlTable::Node row) {
        const auto index = static_cast<std::int32_t>(table::Number(row, "id"));
        if (index > 0) {
            rules.tutorials.insert(index);
        }
        const auto reward = rows->find(table::Number(row, "rewardId"));
        // Of two rows with the same id, the later one whose rewardId is found replaces the reward.
        if (index != 0 && reward != rows->end()) {
            rules.rewards[index] = reward->second;
        }
    });
    if (!read) {
        return std::nullopt;
    }
    return rules;
}

}  // namespace testing_gameserver
