// The guild store's war part: the war state and record, the war ranking, a war battle's gate damage and the
// daily war window (the requests, the war-state poll and the cool-downs read the session:
// NGuildInvenWarSession.cpp in client/net).
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/model/guild/NGuildInven.h"

#include <algorithm>

namespace {

using War = NConstantsCS::GuildWarDefine;

}  // namespace

NGuildWarState NGuildInven::WarState() const {
    const NGuildInstance* guild = MyGuildInst();
    return guild ? guild->War_State() : NGuildWarState::None;
}

void NGuildInven::SetWarState(NGuildWarState state) {
    if (NGuildInstance* guild = MyGuildInst()) {
        guild->SetWar_State(state);
    }
}

double NGuildInven::RefreshSecond() const {
    const NGuildWarState state = WarState();
    return state == NGuildWarState::Matching || state == NGuildWarState::War
               ? War::GUILD_STATE_WAR_DELAYTIME
               : War::GUILD_STATE_NOMAL_DELAYTIME;
}

void NGuildInven::SetGuildWarInfo(const NetGuildWarInfo& guildWarInfo) {
    if (m_GuildWarInst) {
        m_GuildWarInst->UpdateNetGuildInfo(guildWarInfo);
    } else {
        m_GuildWarInst = std::make_shared<NGuildWarInstance>(guildWarInfo);
    }
}

void NGuildInven::SetGuildWarInfo(const std::optional<NetGuildWarInfo>& guildWarInfo) {
    if (guildWarInfo) {
        SetGuildWarInfo(*guildWarInfo);
    }
}

std::uint64_t NGuildInven::EnemyGuildSeq() const {
    return m_GuildWarInst ? m_GuildWarInst->m_NetGuildWarInfo.enemy_guild_seq : 0;
}

void NGuildInven::SetEnemyGuildSeq(std::uint64_t guildSeq) {
    if (m_GuildWarInst) {
        m_GuildWarInst->m_NetGuildWarInfo.enemy_guild_seq = guildSeq;
    }
}

// ---- the war ranking ----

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
        for (const NetGuildInfo& entry : _WarRankList) {
            if (entry.guild_seq == m_GuildSeq) {
                own->UpdateWarRank(entry);
            }
        }
    }
    std::stable_sort(
        _WarRankList.begin(), _WarRankList.end(),
        [](const NetGuildInfo& a, const NetGuildInfo& b) { return a.guild_war_rank < b.guild_war_rank; });
}

// ---- gate damage ----

int NGuildInven::GetTotalGateDamage() {
    const std::optional<NEnemySideTally> enemy = sm_EnemySideQuery ? sm_EnemySideQuery() : std::nullopt;
    if (!enemy) {
        return 0;
    }
    const int factor = NConstants::GUILD_WAR_GATE_DAMAGE_FACTOR;
    const int bonusMax = NConstants::GUILD_WAR_GATE_DAMAGE_BONUS;
    const int kills = enemy->m_DeckTotalKill;
    // Units that fell leave the field's list: the share is of the units the wave put on the field.
    const int count = enemy->m_WaveUnitCount;
    // A wave of no units was not beaten: no bonus for it.
    if (count < 1) {
        return 0;
    }
    const int bonus = kills >= count ? bonusMax : 0;
    const int part = kills >= 1 ? static_cast<int>(static_cast<float>(std::min(kills, count)) /
                                                   static_cast<float>(count) * static_cast<float>(factor))
                                : 0;
    return std::clamp(bonus + part, 0, factor + bonusMax);
}

// ---- the daily war window ----

void NGuildInven::SetGuildWarWindow(const eng::DateTime& now, int startHour, int startMinute, int endHour,
                                    int endMinute) {
    const eng::DateTime today = now.Date();
    eng::DateTime end = today.Add(eng::TimeSpan(endHour, endMinute, 0));
    if (now >= end) {
        end = end.AddDays(1);
    }
    eng::DateTime start = end.Date().Add(eng::TimeSpan(startHour, startMinute, 0));
    // Taken on the end's day, a start after the end belongs to the evening before.
    if (start > end) {
        start = start.AddDays(-1);
    }
    WarEnableStart = start;
    WarEnableEnd = end;
}
