#pragma once

#include "client/data/NLevelOfDifficulty.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/ModeState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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

// A boss's full hit points: a thousand a level, five times that a difficulty step up.
std::int64_t RaidBossMaxHp(std::uint32_t level, NLevelOfDifficulty difficulty);

// One boss per row of the raid table (its id as the raid's number and row), with the difficulty of the row's
// stage in the stage table and full hit points; none, with the reason in error, when a file does not read.
// A missing file has no rows.
std::optional<std::vector<SharedModeState::RaidBoss>> ReadRaidBosses(const std::string& raidPath,
                                                                     const std::string& stagePath,
                                                                     std::string& error);

}  // namespace testing_gameserver
