#pragma once

#include "client/data/TierGroup.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetInvadeWeapon.h"
#include "client/wire/NetInvadeWeaponTroop.h"
#include "client/wire/NetPvpHistoryInfo.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/StageReward.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testing_gameserver {

// The league as the stand-in runs it (samples/GameServer/League.json): the season, the rival accounts it
// prepares, the hall of fame of past seasons and the last season's reward; the tier cut lines come from the
// sample pack's tier table.
struct LeagueSettings {
    // A prepared account with league points and a league troop (troop type Troop_Pvp).
    struct Rival {
        std::string socialId;
        std::string nickName;
        std::uint32_t pvpPoint = 0;
        std::vector<NetCardInfo> heroes;
        // The league troop's battle power, as a player's client would have reported it.
        std::uint32_t battlePoint = 0;
        // The invasion base it is found with: the ore stored, its defence tools and where they stand.
        std::uint32_t goldOre = 0;
        std::vector<NetInvadeWeapon> invadeWeapons;
        std::vector<NetInvadeWeaponTroop> invadeWeaponTroops;
        ENG_RECORD(Rival, ENG_FIELD(socialId), ENG_FIELD(nickName), ENG_FIELD(pvpPoint), ENG_FIELD(heroes),
                   ENG_FIELD(battlePoint), ENG_FIELD(goldOre), ENG_FIELD(invadeWeapons),
                   ENG_FIELD(invadeWeaponTroops))
    };
    // A past season's place: the account (by its user id) that held it.
    struct Famer {
        std::uint32_t season = 0;
        std::uint64_t rank = 0;
        std::string socialId;
        ENG_RECORD(Famer, ENG_FIELD(season), ENG_FIELD(rank), ENG_FIELD(socialId))
    };
    std::uint64_t seasonId = 1;
    // The running season began this many days before the server started and lasts seasonDays; its
    // settlement follows for settlementHours.
    double seasonStartedDaysAgo = 1;
    double seasonDays = 14;
    double settlementHours = 6;
    // The last season's reward row that every account may take once (0: none), and the rubies it grants.
    std::uint32_t lastSeasonRewardDataId = 0;
    std::uint32_t lastSeasonRewardRuby = 0;
    // That row's entries as the reward tables give them (its league reward row and the reward row it names),
    // what the taking files; read with the tables, and the rubies above stand in for them without.
    std::vector<StageReward> lastSeasonRewards;
    std::vector<Rival> rivals;
    std::vector<Famer> hallOfFame;
    ENG_RECORD(LeagueSettings, ENG_FIELD(seasonId), ENG_FIELD(seasonStartedDaysAgo), ENG_FIELD(seasonDays),
               ENG_FIELD(settlementHours), ENG_FIELD(lastSeasonRewardDataId), ENG_FIELD(lastSeasonRewardRuby),
               ENG_FIELD(rivals), ENG_FIELD(hallOfFame))

    // Reads the last season reward row's entries (the league reward table's row and the reward rows of the
    // tables' folder); false with the reason when a table does not read.
    bool ReadSeasonReward(const std::string& folder, std::string& error);

    // The cut lines, lowest first: the group of points is the group of the highest line they reach.
    std::vector<std::pair<std::int32_t, TierGroup>> tierLines;
    // Reads the tier table (rows of TierGroup and mmrPoint); false with the reason when it does not read.
    bool ReadTierTable(const std::string& path, std::string& error);
    TierGroup GroupOf(std::uint32_t point) const;

    // The defence tools a new invasion base owns: the tool rows whose hero has initial grade 1, as the
    // client's base assumes them while the server names none.
    std::vector<std::uint32_t> startWeapons;
    // Reads them from the tool table and the hero table; false with the reason when one does not read.
    bool ReadDefenceTools(const std::string& toolPath, const std::string& cardPath, std::string& error);
};

// The season's window on the stand-in's calendar, fixed when the league is set up.
struct LeagueSeason {
    eng::DateTime start;
    eng::DateTime end;
    eng::DateTime calculateEnd;
    static LeagueSeason From(const LeagueSettings& settings, eng::DateTime anchor);
    bool Running(eng::DateTime now) const { return now >= start && now <= end; }
    bool Settling(eng::DateTime now) const { return now > end && now < calculateEnd; }
};

// One account's league state beside its points and counters: its matches, the offer it paid for, the
// opponent of each started match, and whether it took the last season's reward.
struct LeagueAccount {
    std::vector<NetPvpHistoryInfo> history;
    std::vector<std::uint64_t> offer;
    std::uint8_t offerIsBot = 0;
    std::map<std::string, std::uint64_t> matchRivals;
    bool seasonRewardTaken = false;
    ENG_RECORD(LeagueAccount, ENG_FIELD(history), ENG_FIELD(offer), ENG_FIELD(offerIsBot),
               ENG_FIELD(matchRivals), ENG_FIELD(seasonRewardTaken))
};

namespace league_rules {
constexpr std::uint32_t kDaggerCost = 1;
constexpr std::uint32_t kWinPoint = 20;
constexpr std::uint32_t kLosePoint = 10;
constexpr std::size_t kOfferSize = 3;
constexpr std::size_t kHistoryMax = 20;
// Places on either side of one's own in the ranking around oneself.
constexpr std::uint64_t kAroundMe = 5;
// Every third win in a row earns a bonus trophy.
constexpr std::uint32_t kBonusStreak = 3;
// Bots of an offer are numbered from here, clear of every account number.
constexpr std::uint64_t kBotSeqBase = 900'000'000;
// History rows: a match one started, and one suffered as the opponent.
constexpr std::uint8_t kHistoryAttack = 0;
constexpr std::uint8_t kHistoryDefence = 1;
}  // namespace league_rules

}  // namespace testing_gameserver
