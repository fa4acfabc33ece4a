// The war's lists and asks that the war screens read. The war request families that fill the lists and
// answer the asks are not part of this file: until they exist every ask sends nothing and answers false.
#include "client/data/NConstantsCS.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NBattleStartHooks.h"

#include <algorithm>

bool NGuildInven::Request_GuildWarCastleTroop(std::uint64_t /*guildSeq*/, NGuildGate /*guildGate*/,
                                              bool /*bForce*/) {
    return false;
}

bool NGuildInven::Request_GuildWarHistory(NGuildGate /*guildGate*/) {
    return false;
}

int NGuildInven::GetFirstWarRank() const {
    return _WarRankList.empty() ? 1 : static_cast<int>(_WarRankList.front().guild_war_rank);
}

int NGuildInven::GetWarRankPage() const {
    return GetFirstWarRank() / NConstantsCS::GuildDefine::RANK_PAGE_MAX + 1;
}

void NGuildInven::Push_WarRank(const std::vector<NetGuildInfo>& guilds) {
    if (guilds.empty()) {
        return;
    }
    _WarRankList = guilds;
    if (NGuildInstance* own = MyGuildInst()) {
        for (const NetGuildInfo& guild : _WarRankList) {
            if (guild.guild_seq == m_GuildSeq) {
                own->UpdateWarRank(guild);
            }
        }
    }
    std::stable_sort(
        _WarRankList.begin(), _WarRankList.end(),
        [](const NetGuildInfo& a, const NetGuildInfo& b) { return a.guild_war_rank < b.guild_war_rank; });
}

bool NGuildInven::Request_GuildWarRankList(int /*page_mark*/, bool /*myGuildRank*/, bool /*bForce*/) {
    return false;
}

bool NGuildInven::Request_GuildWarContributivenessRank() {
    return false;
}

void NGuildInven::Request_GuildWarResult(bool CheckEndOfWar) {
    if (NBattleStartHooks::BattleRunning()) {
        return;
    }
    sm_OnGuildWarResultAsked.Run(CheckEndOfWar);
}
