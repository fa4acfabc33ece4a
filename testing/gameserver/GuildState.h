#pragma once

#include "client/wire/NGuildWarState.h"
#include "client/wire/NetCastleFormationInfo.h"
#include "client/wire/NetGuildCardInfo.h"
#include "client/wire/NetGuildCastleInfo.h"
#include "client/wire/NetGuildHistory.h"
#include "client/wire/NetGuildWarHistory.h"
#include "client/wire/NetGuildWarInfo.h"
#include "client/wire/NetGuildInfo.h"
#include "client/wire/NetGuildJoinReqRecvInfo.h"
#include "client/wire/NetGuildLabInfo.h"
#include "client/wire/NetGuildMemberInfo.h"
#include "client/wire/NetGuildPermission.h"
#include "client/wire/NetGuildSkillInfo.h"
#include "client/wire/NetGuildTrainingInfo.h"
#include "client/wire/NetItemInfo.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <map>
#include <vector>

namespace testing_gameserver {

// One attack on a gate, for the gate's combat history.
struct GuildWarAttack {
    std::uint64_t warSeq{};
    std::uint8_t gate{};
    std::uint64_t userNo{};
    NetGuildWarHistory entry;
    ENG_RECORD(GuildWarAttack, ENG_FIELD(warSeq), ENG_FIELD(gate), ENG_FIELD(userNo), ENG_FIELD(entry))
};

// A guild's castle and war: the gates, the heroes members lent and where they stand, the formations, and
// the war it is in (its state, since when, against whom, the nation it banned) with the war's attacks;
// the last war that ended, for its result.
struct GuildWarSide {
    NetGuildCastleInfo castle;
    std::vector<NetGuildCardInfo> cards;
    NetCastleFormationInfo formation;
    NGuildWarState state{};
    eng::DateTime stateTime;
    std::uint64_t warSeq{};
    std::uint64_t enemySeq{};
    std::uint8_t banCountry{};
    std::vector<GuildWarAttack> attacks;
    NetGuildWarInfo lastWar;
    std::uint32_t lastWarWins{};
    std::uint32_t lastWarLosses{};
    ENG_RECORD(GuildWarSide, ENG_FIELD(castle), ENG_FIELD(cards), ENG_FIELD(formation), ENG_FIELD(state),
               ENG_FIELD(stateTime), ENG_FIELD(warSeq), ENG_FIELD(enemySeq), ENG_FIELD(banCountry),
               ENG_FIELD(attacks), ENG_FIELD(lastWar), ENG_FIELD(lastWarWins), ENG_FIELD(lastWarLosses))
};

// One guild as the stand-in keeps it: its record, members (grades among them), the join requests it
// received, its sub-master permissions, its log, laboratories, skills and storage. Stored in the account
// file as it stands, so no member has an initialiser other than zero.
struct GuildRecord {
    NetGuildInfo info;
    std::vector<NetGuildMemberInfo> members;
    std::vector<NetGuildJoinReqRecvInfo> requests;
    NetGuildPermission permission;
    std::vector<NetGuildHistory> history;
    // When the last member joined, and the last join request came.
    eng::DateTime memberRegTime;
    eng::DateTime joinReqTime;
    // The laboratories (a level under research stays the current one until its time is up), the skills and
    // the storage's stacks.
    std::vector<NetGuildLabInfo> labs;
    std::vector<NetGuildSkillInfo> skills;
    std::vector<NetItemInfo> storage;
    GuildWarSide war;
    // A research's time in seconds over the rules' minutes (0: the rules); a start account's guild sets it.
    std::uint32_t researchSeconds = 0;
    ENG_RECORD(GuildRecord, ENG_FIELD(info), ENG_FIELD(members), ENG_FIELD(requests), ENG_FIELD(permission),
               ENG_FIELD(history), ENG_FIELD(memberRegTime), ENG_FIELD(joinReqTime), ENG_FIELD(labs),
               ENG_FIELD(skills), ENG_FIELD(storage), ENG_FIELD(war), ENG_FIELD(researchSeconds))
};

// Every guild of the stand-in, shared by all accounts, with the per-account guild days: the last attendance,
// the last support gold, the rewards claimed and the last gold sent (by account number).
struct GuildWorld {
    std::vector<GuildRecord> guilds;
    std::uint64_t lastGuildSeq = 0;
    bool seeded = false;
    std::map<std::uint64_t, eng::DateTime> attendDays;
    std::map<std::uint64_t, eng::DateTime> supportGoldTimes;
    std::map<std::uint64_t, eng::DateTime> attendRewardDays;
    // When each account last sent guild gold: its send count is of that day.
    std::map<std::uint64_t, eng::DateTime> goldSendDays;
    // Each account's heroes in its guild's training.
    std::map<std::uint64_t, std::vector<NetGuildTrainingInfo>> trainings;
    // The last war number given, and the war whose reward each account took last.
    std::uint64_t lastWarSeq = 0;
    std::map<std::uint64_t, std::uint64_t> warRewards;
    // Each account's last engineer send.
    std::map<std::uint64_t, eng::DateTime> engineerSends;
    ENG_RECORD(GuildWorld, ENG_FIELD(guilds), ENG_FIELD(lastGuildSeq), ENG_FIELD(seeded),
               ENG_FIELD(attendDays), ENG_FIELD(supportGoldTimes), ENG_FIELD(attendRewardDays),
               ENG_FIELD(goldSendDays), ENG_FIELD(trainings), ENG_FIELD(lastWarSeq), ENG_FIELD(warRewards),
               ENG_FIELD(engineerSends))
};

}  // namespace testing_gameserver
