#pragma once

#include "client/wire/NetCardInfo.h"
#include "client/wire/NetItemInfo.h"
#include "client/wire/NetUserInfo.h"
#include "testing/gameserver/EventRow.h"
#include "testing/gameserver/ModeState.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

class AchievementRules;
class CardGroups;
class ItemKinds;

// What every new account of a run starts with beside (or instead of) the sample pack's start values, as a
// --start-account file gives it: wealth counters, the account level, adventure stages cleared with their stars,
// heroes with level, grade, enhance level and troop slot, items with counts and enhance levels, the account
// type, friends among the accounts already kept, a death temple season reward waiting, a lent mercenary's hires
// and their profits, letters in the post box and the stand-in's guild war schedule. The file is read strictly:
// an unknown key, a wrong type or a hero or stage the sample tables do not know refuses it whole.
struct StartAccount {
    struct Hero {
        std::uint32_t index = 0;
        std::uint32_t level = 1;
        std::uint32_t grade = 0;
        // Enhance level (0 to 10), stored as the points of that level at the hero's grade.
        std::uint32_t enhance = 0;
        // Place in troop 1 (1 to 5); 0 for a spare.
        std::uint8_t slot = 0;
        // Successor level (0 to 5); at 5 the hero fights as a successor, with the successor skill.
        std::uint32_t successorLevel = 0;
        // Hours (1 to 720) from the account's creation the hero is held for, as a period lottery's hero is;
        // 0 for a hero kept for good.
        std::uint32_t periodHours = 0;
    };
    struct Item {
        std::uint32_t index = 0;
        std::uint32_t count = 0;
        // Enhance level (0 to 5) of a piece of equipment, stored as the points of that level at its grade.
        std::uint32_t enhancePoint = 0;
    };
    // An achievement's progress: its current step, state (0 running, 1 complete with the reward waiting,
    // 2 rewarded) and count.
    struct Achievement {
        std::uint32_t id = 0;
        std::uint16_t step = 0;
        std::int32_t state = 0;
        std::uint32_t count = 0;
    };
    // Counter name (NetUserInfo's: gold, ruby, crystal, ...) to value.
    std::map<std::string, std::uint32_t> wealth;
    std::optional<std::uint32_t> level;
    std::map<std::uint32_t, std::uint8_t> stages;
    // The chapters and difficulties (of the adventure stages the file names) whose epic-monster gauge stands
    // full, so that the next start there meets the stage's traps.
    std::vector<std::pair<std::int32_t, std::int32_t>> fullEpicGauges;
    std::optional<std::vector<Hero>> heroes;
    std::optional<std::vector<Item>> items;
    std::vector<Achievement> achievements;
    // "guest" or "normal".
    std::optional<std::string> accountType;
    // Nicknames of accounts already in the store (the sample rivals) that are the new account's friends,
    // both ways, from its creation; a name no account carries is passed over.
    std::vector<std::string> friends;
    // Nicknames of such accounts whose friend request waits in the new account's received list.
    std::vector<std::string> friendRequestsFrom;
    // The nickname the account has registered already, as a player's who left during the start-up battle
    // (which follows the registration): its login leads to the lobby, without the registration and that
    // battle. Taken when the registration's rules take it and no account holds it; otherwise the account
    // registers as a new one does.
    std::string nickname;
    // Every account already kept (the sample rivals) under an invasion shield for a day from the new
    // account's creation, so that an invasion search finds no base.
    bool shieldedRivals = false;
    // The stand-in's own guild takes members only by request ("guildByRequest": true), which wait for its
    // master, so that a guildless player's sent requests stand on the guild screen until cancelled.
    bool guildByRequest = false;
    // The new account's request to join that guild waits from its first login ("guildRequestSent": true,
    // with "guildByRequest"), as a request sent in an earlier session does.
    bool guildRequestSent = false;
    // The troop battle power the stand-in's own guild asks of a joining player ("guildBattlePoint"), so that
    // a guildless player's weaker troop meets the guild's join condition; 0 asks nothing.
    std::uint32_t guildBattlePoint = 0;
    // The account has registered no birthday ("birthdayUnset": true), so that its first store purchase asks
    // for one; every other account counts as having one.
    bool birthdayUnset = false;
    // The account was deleted from the options before this login ("leftGame": true) and can still be
    // restored: its login is refused as a left account's, and the restore request brings it back.
    bool leftGame = false;
    // The account stands past the tutorials ("tutorialsCleared": true): it starts with the sample tutorials
    // cleared, as a player who played them holds them; or past those of a list of tutorial indexes alone
    // (the forced chain, say, with the optional ones still to meet). A new account has cleared none.
    bool allTutorialsCleared = false;
    std::vector<std::uint32_t> tutorialsCleared;
    // The weekday the stand-in's calendar shows today (0 Sunday to 6 Saturday): its clock runs that many
    // days ahead of the machine's, so that a script meets the same daily dungeon whatever the date. It is
    // the stand-in's, not an account's.
    std::optional<int> serverWeekday;
    // A death temple season reward waiting from a past season: its row of the death temple reward table.
    std::optional<std::uint32_t> deathTempleSeasonReward;
    // A hero of the heroes list lent as mercenary at a down payment and hired that many times by others
    // since: the profits the hires left, unsettled, by the stand-in's hire rule.
    struct Mercenary {
        // Place in the heroes list, from 1.
        std::uint32_t hero = 0;
        std::uint32_t price = 0;
        std::uint32_t hires = 0;
    };
    std::optional<Mercenary> mercenary;
    // An invasion the account suffered from an account already kept (a sample rival, by nickname), that
    // ore taken, waiting in its invasion history for its revenge; a name no account carries is passed over.
    struct InvadedBy {
        std::string rival;
        std::uint32_t ore = 0;
    };
    std::optional<InvadedBy> invadedBy;
    // Letters waiting in the post box, after the start posts (at most the box's PostMaxCnt ordinary posts,
    // which fill it): a tester's way to a full box.
    std::uint32_t letters = 0;
    // Seconds each guild war state lasts on the stand-in (matching, ready, war, rest), so that a scripted
    // war runs in a short run; a state left out keeps the stand-in's own length. It is the stand-in's, not
    // an account's: the server that takes the file takes the schedule with it.
    struct WarSchedule {
        std::optional<std::uint32_t> matching;
        std::optional<std::uint32_t> ready;
        std::optional<std::uint32_t> war;
        std::optional<std::uint32_t> rest;
    };
    std::optional<WarSchedule> guildWarSchedule;
    // Packets the stand-in answers with a fault instead of their reply (an error status, a reply that cannot
    // be read, none at all), so that a script shows what the player meets when the server fails: the
    // fault's name as the stand-in's faults are named (GameServer::FaultNamed), at every request of that
    // packet or at its next one only. It is the stand-in's, not an account's.
    struct PacketFault {
        std::string packet;
        std::string fault;
        bool once = false;
    };
    std::vector<PacketFault> faults;
    // What the stand-in's service-info answer says of the server instead of "open" (1 maintenance, 2 a newer
    // build in the store, 3 a database fault, 4 a server list fault), with its message and whether the
    // bundles may come down meanwhile, so that a script shows the start-up's box for each. The stand-in's.
    // Its pages ("pages"): the event pages and game notices the title shows before sign-in, which the
    // answer announces only with a version record ("versionServer" 1 or 2).
    struct ServicePage {
        bool notice = false;
        std::string url;
        std::string link;
    };
    struct ServiceState {
        std::uint32_t code = 0;
        std::string msg;
        bool preDownload = false;
        std::vector<ServicePage> pages;
        std::uint8_t versionServer = 0;
        // The state holds only once a player has logged in, as when the servers go into maintenance or a
        // newer build comes out while the game runs; until then the server answers open.
        bool afterLogin = false;
    };
    std::optional<ServiceState> serviceInfo;
    // The treasury a guild the account founds starts with: the stand-in keeps no members' tax that would
    // fill it, and a war's matching is paid from it.
    std::optional<std::uint32_t> guildGold;
    // The gold ore in the account's invasion storage (at most what a new account's mine stores), so that a
    // script meets the invasion's full-storage question.
    std::optional<std::uint32_t> goldOre;
    // Account buffs running from the account's creation ("accountBuffs"), so that a script sees one shown and
    // running out.
    struct AccountBuff {
        std::uint32_t item = 0;
        std::uint32_t seconds = 0;
    };
    std::vector<AccountBuff> accountBuffs;
    // A guild the new account founds as it first logs in: its name, gold, laboratory levels (by kind's
    // name), and a research time in seconds that stands over the rules' minutes (0: the rules), so that a
    // script can wait a research out.
    struct Guild {
        std::string name;
        std::uint64_t gold = 0;
        std::map<std::string, std::uint16_t> labs;
        std::uint32_t researchSeconds = 0;
        // Heroes of the account (by hero index, each one of the file's heroes) in the guild's training
        // ground from the start, for that many minutes already; at most the Training laboratory's slots.
        struct Trainee {
            std::uint32_t hero = 0;
            std::uint32_t minutes = 0;
        };
        std::vector<Trainee> trainees;
    };
    std::optional<Guild> guild;
    // Timed events the stand-in runs beside the sample pack's, as rows of the sample events file, so that a
    // script meets an event kind the pack's world does not run (each kind's page, the shop it leads to). They
    // are the stand-in's, for every account of the run.
    std::vector<EventRow> events;

    // The file, checked against the hero table, the adventure stages, the achievement table and (for an
    // enhanced item) the item table; none, with `error` as "FILE: key.path: reason", when it does not read or
    // check.
    static std::optional<StartAccount> Read(const std::string& path, const CardGroups& heroes,
                                            const std::map<std::uint32_t, StageRule>& stages,
                                            const AchievementRules& achievements, const ItemKinds& items,
                                            std::string& error);
    // Reads the sample folder's hero, stage, achievement and item tables and then the file.
    static std::optional<StartAccount> ReadWithSamples(const std::string& path, const std::string& samples,
                                                       std::string& error);

    // Gives a new account these values (wealth counters, experience of the level, progress and stars, heroes
    // and items replacing the start ones, the achievements' progress, the account type's platform); the
    // running buffs end by the store's clock, now.
    void ApplyTo(NetUserInfo& userInfo, std::int32_t& platform, std::vector<NetCardInfo>& heroes,
                 ModeState& modes, const eng::DateTime& now) const;
};

}  // namespace testing_gameserver
