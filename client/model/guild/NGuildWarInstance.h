#pragma once

#include "client/model/guild/NGuildGate.h"
#include "client/net/wire/NetGuildSkillSimpleInfo.h"
#include "client/net/wire/NetGuildWarInfo.h"

#include <vector>

// The guild war being fought: its record and the enemy gate the player attacks.
class NGuildWarInstance {
public:
    NetGuildWarInfo m_NetGuildWarInfo;
    NGuildGate TryGuildGate = NGuildGate::GateDoor;
    // The guild skills of the guild fought.
    std::vector<NetGuildSkillSimpleInfo> m_GuildSkillInfoList;
};
