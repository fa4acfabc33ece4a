#include "testing/gameserver/RaidRules.h"

#include "client/data/NRaidInfoData.h"
#include "engine/text/EnumTable.h"
#include "testing/gameserver/TableFile.h"

#include <algorithm>
#include <map>

namespace testing_gameserver {

std::int64_t RaidDamageTaken(std::int64_t hpLeft, std::uint64_t damage) {
    if (hpLeft <= 0) {
        return 0;
    }
    return static_cast<std::int64_t>(std::min<std::uint64_t>(damage, static_cast<std::uint64_t>(hpLeft)));
}

RaidWindow RaidOpenWindow(const eng::DateTime& now) {
    return {now.AddSeconds(-24.0 * 3600.0), now.AddSeconds(7.0 * 24.0 * 3600.0)};
}

bool RaidStartLocked(NLevelOfDifficulty difficulty, std::uint32_t depth) {
    const int stage = NRaidInfoData::RaidLockStage(difficulty);
    return stage > 0 && depth < static_cast<std::uint32_t>(stage);
}

std::int64_t RaidBossMaxHp(std::uint32_t level, NLevelOfDifficulty difficulty) {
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
        const auto stage = difficulties.find(table::Number(row, "stageIdx"));
        const NLevelOfDifficulty difficulty =
            stage == difficulties.end() ? NLevelOfDifficulty::Easy : stage->second;
        const std::uint32_t level = table::Number(row, "level");
        const std::int64_t hp = RaidBossMaxHp(level, difficulty);
        bosses.push_back(
            {id, hp, hp, id, difficulty, static_cast<std::uint8_t>(std::min<std::uint32_t>(level, 255))});
    });
    if (!raids) {
        return std::nullopt;
    }
    return bosses;
}

}  // namespace testing_gameserver
