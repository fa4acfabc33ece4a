#pragma once

#include "client/model/guild/NGuildCastleInstance.h"
#include "client/net/wire/NetGuildInfo.h"
#include "client/net/wire/NetGuildMemberInfo.h"

#include "engine/text/DateTime.h"

#include <cstdint>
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
    // The guild's members as its member list last told them, one per user number, in the order they came.
    std::vector<NetGuildMemberInfo> m_MemberList;
    // The member list must be asked again; and when it was last asked.
    bool m_Dirty_Members = true;
    eng::DateTime m_Dirty_Members_Time;

    // The member of that user number, or none; the pointer lives until the member list changes.
    const NetGuildMemberInfo* FindMember(std::uint64_t userSeq) const;
    NetGuildMemberInfo* FindMember(std::uint64_t userSeq);
    // The member's grade; Normal for a user who is not a member.
    NGuildGrade GetGuildGrade(std::uint64_t userSeq) const;

private:
    NetGuildInfo m_BaseInfo;
};
