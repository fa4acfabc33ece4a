#pragma once

#include "client/guild/NGuildGate.h"
#include "client/net/NetGuildSkillSimpleInfo.h"

#include <vector>

// The guild war being fought: the enemy gate the player attacks.
class NGuildWarInstance {
public:
    NGuildGate TryGuildGate = NGuildGate::GateDoor;
    // The guild skills of the guild fought.
    std::vector<NetGuildSkillSimpleInfo> m_GuildSkillInfoList;
};
