#pragma once

#include "client/model/guild/NGuildCastleInstance.h"
#include "client/net/wire/NetGuildInfo.h"
#include "client/net/wire/NetGuildMemberInfo.h"

#include <memory>
#include <vector>

// The player's guild as the guild store holds it: its base record.
class NGuildInstance {
public:
    NGuildInstance() = default;
    explicit NGuildInstance(NetGuildInfo baseInfo) : m_BaseInfo(std::move(baseInfo)) {}

    NetGuildInfo& BaseInfo() { return m_BaseInfo; }
    const NetGuildInfo& BaseInfo() const { return m_BaseInfo; }
    NGuildWarState War_State() const { return m_BaseInfo.guild_war_state; }

    // The guild's castle with its gate defenders; none until its record came.
    std::shared_ptr<NGuildCastleInstance> GuildCastleInst;
    // The guild's members as its member list last told them.
    std::vector<NetGuildMemberInfo> m_MemberList;

private:
    NetGuildInfo m_BaseInfo;
};
