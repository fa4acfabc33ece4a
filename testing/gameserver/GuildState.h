#pragma once

#include "client/net/wire/NetGuildHistory.h"
#include "client/net/wire/NetGuildInfo.h"
#include "client/net/wire/NetGuildJoinReqRecvInfo.h"
#include "client/net/wire/NetGuildLabInfo.h"
#include "client/net/wire/NetGuildMemberInfo.h"
#include "client/net/wire/NetGuildPermission.h"
#include "client/net/wire/NetGuildSkillInfo.h"
#include "client/net/wire/NetGuildTrainingInfo.h"
#include "client/net/wire/NetItemInfo.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <map>
#include <vector>

namespace testing_gameserver {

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
    ENG_RECORD(GuildRecord, ENG_FIELD(info), ENG_FIELD(members), ENG_FIELD(requests), ENG_FIELD(permission),
               ENG_FIELD(history), ENG_FIELD(memberRegTime), ENG_FIELD(joinReqTime), ENG_FIELD(labs),
               ENG_FIELD(skills), ENG_FIELD(storage))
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
    ENG_RECORD(GuildWorld, ENG_FIELD(guilds), ENG_FIELD(lastGuildSeq), ENG_FIELD(seeded),
               ENG_FIELD(attendDays), ENG_FIELD(supportGoldTimes), ENG_FIELD(attendRewardDays),
               ENG_FIELD(goldSendDays), ENG_FIELD(trainings))
};

}  // namespace testing_gameserver
