#pragma once

#include "client/model/guild/NGuildCastleInstance.h"
#include "client/model/guild/NGuildGate.h"
#include "client/wire/NGuildGrade.h"
#include "client/wire/NetCastleGateTroop.h"
#include "client/wire/NetGuildInfo.h"
#include "client/wire/NetGuildMemberInfo.h"

#include "engine/text/DateTime.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One guild as the client knows it: its base record, its member list with the mark that decides when it is
// asked again, its castle, and one mark per castle gate for the gate's defending troop. The store holds one
// per guild seen and refreshes the base record inside it, so members, castle and marks outlive a refresh.
class NGuildInstance {
public:
    NGuildInstance() : NGuildInstance(NetGuildInfo{}) {}
    explicit NGuildInstance(NetGuildInfo baseInfo)
        : GuildCastleInst(std::make_shared<NGuildCastleInstance>()), m_BaseInfo(std::move(baseInfo)) {}

    NetGuildInfo& BaseInfo() { return m_BaseInfo; }
    const NetGuildInfo& BaseInfo() const { return m_BaseInfo; }
    void SetBaseInfo(NetGuildInfo info) { m_BaseInfo = std::move(info); }

    // The record's values, as the screens read and the replies write them.
    std::uint64_t Seq() const { return m_BaseInfo.guild_seq; }
    const std::string& GuildName() const { return m_BaseInfo.guild_name; }
    const std::string& Master_Nickname() const { return m_BaseInfo.guild_master_nickname; }
    // 0 joins on request, anything else is open to all.
    std::uint8_t Autoreg() const { return m_BaseInfo.guild_autoreg; }
    void SetAutoreg(std::uint8_t value) { m_BaseInfo.guild_autoreg = value; }
    std::uint64_t Exp() const { return m_BaseInfo.guild_exp; }
    void SetExp(std::uint64_t value) { m_BaseInfo.guild_exp = value; }
    // The level of the guild's experience; 1 without the tables.
    int Level() const;
    std::uint8_t Guild_Member_Count() const { return m_BaseInfo.guild_membercnt; }
    int Member_Count() const { return m_BaseInfo.guild_membercnt; }
    const std::string& Intro() const { return m_BaseInfo.guild_intro; }
    void SetIntro(std::string value) { m_BaseInfo.guild_intro = std::move(value); }
    const std::string& Notice() const { return m_BaseInfo.guild_notice; }
    void SetNotice(std::string value) { m_BaseInfo.guild_notice = std::move(value); }
    std::uint64_t Gold() const { return m_BaseInfo.guild_gold; }
    void SetGold(std::uint64_t value) { m_BaseInfo.guild_gold = value; }
    std::uint8_t TaxRatio() const { return m_BaseInfo.guild_taxratio; }
    void SetTaxRatio(std::uint8_t value) { m_BaseInfo.guild_taxratio = value; }
    std::uint64_t RankPoint() const { return m_BaseInfo.rank_point; }
    void SetRankPoint(std::uint64_t value) { m_BaseInfo.rank_point = value; }
    std::uint64_t Rank() const { return m_BaseInfo.rank; }
    void SetRank(std::uint64_t value) { m_BaseInfo.rank = value; }
    std::uint32_t ConditionUserLevel() const { return m_BaseInfo.condition_user_level; }
    void SetConditionUserLevel(std::uint32_t value) { m_BaseInfo.condition_user_level = value; }
    std::uint32_t ConditionUserBattlePoint() const { return m_BaseInfo.condition_user_battle_point; }
    void SetConditionUserBattlePoint(std::uint32_t value) { m_BaseInfo.condition_user_battle_point = value; }
    std::uint8_t SendTroops_Count() const { return m_BaseInfo.send_troops_count; }
    NGuildWarState War_State() const { return m_BaseInfo.guild_war_state; }
    void SetWar_State(NGuildWarState state) { m_BaseInfo.guild_war_state = state; }

    // The guild's castle with its gate defenders; an empty castle that has received nothing until its
    // record comes.
    std::shared_ptr<NGuildCastleInstance> GuildCastleInst;
    // The guild's members as its member list last told them, one per user number, in the order they came.
    std::vector<NetGuildMemberInfo> m_MemberList;
    // The member list must be asked again; and when it was last asked.
    bool m_Dirty_Members = true;
    eng::DateTime m_Dirty_Members_Time;
    // Per gate (gate 1 at index 0): that gate's defending troop must be asked again.
    std::array<bool, 4> m_Dirty_GuildWarCastleTroop{true, true, true, true};

    // A copy of the member list (the records themselves are copies too); empty for none.
    std::vector<NetGuildMemberInfo> Memebers() const { return m_MemberList; }
    // The member of that user number, or none; the pointer lives until the member list changes.
    const NetGuildMemberInfo* FindMember(std::uint64_t userSeq) const;
    NetGuildMemberInfo* FindMember(std::uint64_t userSeq);
    // The member's grade; Normal for a user who is not a member.
    NGuildGrade GetGuildGrade(std::uint64_t userSeq) const;

    // Rebuilds one gate's defending troop in the castle's heroes from the server's troop: heroes gone from
    // the answer leave, the answer's heroes take their slots with their items and skills, and the gate's
    // formation and its level are set.
    void OnGuildWarCastleTroop(NGuildGate guildGate, const NetCastleGateTroop& castleGateTroop);
    // Takes the war-ranking figures of another record of this guild.
    void UpdateWarRank(const NetGuildInfo& warinfo);

private:
    NetGuildInfo m_BaseInfo;
};
