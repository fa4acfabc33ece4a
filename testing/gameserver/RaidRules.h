#pragma once

#include "client/data/NLevelOfDifficulty.h"
#include "engine/text/DateTime.h"

#include <cstdint>

namespace testing_gameserver {

// The hit points an attack takes from a boss: what it dealt, never more than is left.
std::int64_t RaidDamageTaken(std::int64_t hpLeft, std::uint64_t damage);

// The stand-in's raids are open from a day before to a week after the moment they are listed.
struct RaidWindow {
    eng::DateTime start;
    eng::DateTime end;
};
RaidWindow RaidOpenWindow(const eng::DateTime& now);

// Whether a raid of that difficulty is still locked for an account whose highest cleared adventure stage is
// depth: every difficulty above Easy waits for its stage, whatever the account's scales (the client's rule).
bool RaidStartLocked(NLevelOfDifficulty difficulty, std::uint32_t depth);

}  // namespace testing_gameserver
