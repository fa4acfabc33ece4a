#include "testing/gameserver/LeagueRules.h"

#include "client/data/NPvpRankPointData.h"
#include "engine/codec/XmlTable.h"
#include "testing/gameserver/TableFile.h"

#include <algorithm>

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

TierGroup LeagueSettings::GroupOf(std::uint32_t point) const {
    TierGroup group = TierGroup::Brons;
    std::int64_t best = -1;
    for (const auto& [line, lineGroup] : tierLines) {
        if (line >= 0 && static_cast<std::int64_t>(point) >= line && line > best) {
            best = line;
            group = lineGroup;
        }
    }
    return group;
}

LeagueSeason LeagueSeason::From(const LeagueSettings& settings, eng::DateTime anchor) {
    LeagueSeason season;
    season.start = anchor.AddDays(-settings.seasonStartedDaysAgo);
    season.end = season.start.AddDays(settings.seasonDays);
    season.calculateEnd = season.end.AddHours(settings.settlementHours);
    return season;
}

}  // namespace testing_gameserver
