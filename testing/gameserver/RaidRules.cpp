#include "testing/gameserver/RaidRules.h"

#include "client/data/NRaidInfoData.h"

#include <algorithm>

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

}  // namespace testing_gameserver
