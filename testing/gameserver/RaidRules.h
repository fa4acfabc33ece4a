#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/data/NRaidRewardData.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/ModeState.h"

#include <cstdint>
#include <map>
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

// The raid reward table's rows by difficulty, in table order (the rows the client's reward table shows).
using RaidRewardRows = std::map<NLevelOfDifficulty, std::vector<NRaidRewardData>>;
// None, with the reason in error, when the file does not read; a missing file has no rows.
std::optional<RaidRewardRows> ReadRaidRewards(const std::string& path, std::string& error);

// What a claim on a fallen boss pays the attacker at that place among that many, as the reward table shows
// it: the participation and suppression rewards of the first row of the boss's difficulty that covers the
// place (a range of places, type 1, or of top shares in per cent, type 2) and the basic reward of the boss's
// level, all in the difficulty's raid currency. Nothing without rows for the difficulty: the table then
// shows none, the basic tab's included.
NRaidRewardData::Amount RaidClaimReward(const RaidRewardRows& table, NLevelOfDifficulty difficulty,
                                        std::uint32_t bossLevel, std::uint64_t place, std::uint64_t attackers);

}  // namespace testing_gameserver
