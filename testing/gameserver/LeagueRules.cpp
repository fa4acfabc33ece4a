/*
 * Loads league data from XML tables into LeagueSettings and derives tier groups and season times
 * from those settings. Each reader returns false when a table fails to read, and stores its new
 * list only after its reads have succeeded. GroupOf depends on the lines ReadTierTable stored,
 * while LeagueSeason::From needs only the plain settings and an anchor time.
 */
#include "testing/gameserver/LeagueRules.h"

#include "client/data/NPvpRankPointData.h"
#include "engine/codec/XmlTable.h"
#include "testing/gameserver/AdventureTables.h"
#include "testing/gameserver/TableFile.h"

#include <algorithm>
#include <map>

namespace testing_gameserver {

bool LeagueSettings::ReadTierTable(const std::string& path, std::string& error) {
    std::vector<std::pair<std::int32_t, TierGroup>> lines;
    const bool read = table::ForEachRow(path, error, [&](eng::XmlTable::Node row) {
        const eng::XmlTable::Node group = row.Child("TierGroup");
        if (!group) {
            return;
        }
        lines.emplace_back(static_cast<std::int32_t>(table::Number(row, "mmrPoint")),
                           NPvpRankPointData::StrToTierGroup(group.Text()));
    });
    if (!read) {
        return false;
    }
    // The first row of equal lines wins, as the client reads the table.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    tierLines = std::move(lines);
    return true;
}

// Unlike the other readers, this one drops the old entries first, so a failed read leaves the list
// empty. lastSeasonRewardDataId must be set beforehand.
bool LeagueSettings::ReadSeasonReward(const std::string& folder, std::string& error) {
    lastSeasonRewards.clear();
    if (lastSeasonRewardDataId == 0) {
        return true;
    }
    std::uint32_t rewardId = 0;
    const bool read = table::ForEachRow(folder + "/RewardPvp.xml", error, [&](eng::XmlTable::Node row) {
        if (table::Number(row, "id") == lastSeasonRewardDataId) {
            // The scan runs on after a match, so the last row with a repeated id decides.
            rewardId = table::Number(row, "rewardId");
        }
    });
    if (!read) {
        return false;
    }
    const auto rewards = AdventureTables::ReadRewardRows(folder, error);
    if (!rewards) {
        return false;
    }
    // An id without reward rows is no failure: the list stays empty and the result is true.
    if (const auto found = rewards->find(rewardId); found != rewards->end()) {
        lastSeasonRewards = found->second;
    }
    return true;
}

bool LeagueSettings::ReadDefenceTools(const std::string& toolPath, const std::string& cardPath,
                                      std::string& error) {
    // Grades are collected first because a tool row names its hero only by cardIndex.
    std::map<std::uint32_t, std::uint32_t> gradeOf;
    const bool cardsRead = table::ForEachRow(cardPath, error, [&](eng::XmlTable::Node row) {
        gradeOf[table::Number(row, "id")] = table::Number(row, "grade");
    });
    std::vector<std::uint32_t> tools;
    const bool toolsRead = cardsRead && table::ForEachRow(toolPath, error, [&](eng::XmlTable::Node row) {
        const std::uint32_t id = table::Number(row, "id");
        auto card = gradeOf.find(table::Number(row, "cardIndex"));
        if (id != 0 && card != gradeOf.end() && card->second == 1) {
            tools.push_back(id);
        }
    });
    if (!toolsRead) {
        return false;
    }
    // In the order of the tool ids, as the client's table map lists them.
    std::sort(tools.begin(), tools.end());
    // std::unique removes only neighbouring duplicates, so it relies on the sort above.
    tools.erase(std::unique(tools.begin(), tools.end()), tools.end());
    startWeapons = std::move(tools);
    return true;
}

TierGroup LeagueSettings::GroupOf(std::uint32_t point) const {
    TierGroup group = TierGroup::Brons;
    std::int64_t best = -1;
    for (const auto& [line, lineGroup] : tierLines) {
        // Negative lines are skipped, and the strict comparison keeps the first of equal lines.
        if (line >= 0 && static_cast<std::int64_t>(point) >= line && line > best) {
            best = line;
            group = lineGroup;
        }
    }
    return group;
}

LeagueSeason LeagueSeason::From(const LeagueSettings& settings, eng::DateTime anchor) {
    LeagueSeason season;
    // With the defaults 1, 14 and 6, the season starts one day before the anchor, ends 13 days
    // after it and settles for six hours more.
    season.start = anchor.AddDays(-settings.seasonStartedDaysAgo);
    season.end = season.start.AddDays(settings.seasonDays);
    season.calculateEnd = season.end.AddHours(settings.settlementHours);
    return season;
}

}  // namespace testing_gameserver
