// The guild store's war part: the war state and record, the war requests' throttles, the war-state poll,
// the war ranking, the cool-downs and a war battle's gate damage.
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>
#include <limits>

namespace {

using War = NConstantsCS::GuildWarDefine;
using Setting = NConstantsCS::GuildSetting;

// The war state's own throttles, in seconds.
constexpr double kContributivenessRankWait = 60.0;
constexpr double kTroopFormationWait = 30.0;

eng::DateTime Now() {
    return NSession::ServerNow();
}

double SecondsSince(const eng::DateTime& last, const eng::DateTime& now) {
    return (now - last).TotalSeconds();
}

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

// ---- the war-state poll ----

void NGuildInven::Start_Request_GuildWarSimpleInfo(bool restart) {
    if (m_GuildSeq == 0) {
        return;
    }
    if (restart) {
        m_IEWarSimpleInfo.Stop();
        m_IEWarSimpleInfo = {};
        m_Dirty_GuildWarSimpleInfo = true;
    } else if (m_IEWarSimpleInfo.IsRunning()) {
        return;
    }
    m_IEWarSimpleInfo = StartTask(Request_GuildWarSimpleInfo(), "Request_GuildWarSimpleInfo");
}

void NGuildInven::Stop_Request_GuildWarSimpleInfo(bool refresh) {
    if (!refresh) {
        m_IEWarSimpleInfo.Stop();
    }
    m_IEWarSimpleInfo = {};
    m_Dirty_GuildWarSimpleInfo = true;
}

eng::Task NGuildInven::Request_GuildWarSimpleInfo() {
    const eng::DateTime now = Now();
    if (!m_Dirty_GuildWarSimpleInfo &&
        SecondsSince(m_WarSimpleInfoLastTime, now) < Setting::WarSimpleInfoTime_Max) {
        // The whole interval, not what is left of it.
        co_await eng::RealSeconds(static_cast<float>(Setting::WarSimpleInfoTime_Max));
    }
    Stop_Request_GuildWarSimpleInfo(true);
    m_Dirty_GuildWarSimpleInfo = false;
    m_WarSimpleInfoLastTime = now;
    if (NSession* session = NSession::sm_Session()) {
        StartTask(session->Process_GuildWarSimpleInfo(), "Process_GuildWarSimpleInfo");
    }
}

void NGuildInven::Recv_GuildWarSimpleInfo(NGuildWarState prepState) {
    const NSession* session = NSession::sm_Session();
    const NSceneStage stage = session ? session->CurrentStage() : NSceneStage::SceneStage_None;
    if (stage != NSceneStage::SceneStage_Lobby && stage != NSceneStage::SceneStage_Guild) {
        return;
    }
    Start_Request_GuildWarSimpleInfo(false);
    const NGuildInstance* guild = MyGuildInst();
    if (!guild || guild->War_State() == prepState) {
        return;
    }
    const NGuildWarState state = guild->War_State();
    if (state == NGuildWarState::War) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Guild_War_StartMessage"), nullptr, {});
    } else if (state == NGuildWarState::None && prepState == NGuildWarState::Matching && IsMaster()) {
        // The matching found no opponent.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("ERROR_PVP_START_NOT_MACHING"), nullptr, {});
    }
}

bool NGuildInven::Request_GuildWarSimpleInfo(NGuildGate gate) {
    if (gate != NGuildGate::GateNone) {
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_GuildWarMyCastleTroop(gate), "Process_GuildWarMyCastleTroop");
        }
    }
    return false;
}

// ---- throttled requests ----

bool NGuildInven::RefreshCastleInfo(bool bForce) {
    const eng::DateTime now = Now();
    if (bForce || SecondsSince(LastCastleInfo, now) >= RefreshSecond()) {
        m_Dirty_GuildCastleInfo = true;
    }
    if (!m_Dirty_GuildCastleInfo) {
        return false;
    }
    LastCastleInfo = now;
    m_Dirty_GuildCastleInfo = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildCastleInfo(m_GuildSeq), "Process_GuildCastleInfo");
    }
    return true;
}

bool NGuildInven::RefreshEnemyCastleInfo(bool bForce) {
    if (!m_GuildWarInst) {
        return false;
    }
    const eng::DateTime now = Now();
    if (bForce || SecondsSince(LastEnemyCastleInfo, now) >= RefreshSecond()) {
        m_Dirty_EnemyGuildCastleInfo = true;
    }
    if (!m_Dirty_EnemyGuildCastleInfo) {
        return false;
    }
    LastEnemyCastleInfo = now;
    m_Dirty_EnemyGuildCastleInfo = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(
            session->Process_GuildCastleInfo(m_GuildWarInst->m_NetGuildWarInfo.enemy_guild_seq),
            "Process_GuildCastleInfo");
    }
    return true;
}

bool NGuildInven::Request_GuildWarInfo(bool force) {
    const eng::DateTime now = Now();
    if (force || SecondsSince(LastWarInfoTime, now) >= War::GUILD_STATE_WAR_DELAYTIME) {
        m_Dirty_GuildWarInfo = true;
    }
    if (!m_Dirty_GuildWarInfo) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    LastWarInfoTime = now;
    m_Dirty_GuildWarInfo = false;
    session->StartTask(session->Process_GuildWarInfo(), "Process_GuildWarInfo");
    return true;
}

bool NGuildInven::Request_GuildWarContributivenessRank() {
    const eng::DateTime now = Now();
    if (SecondsSince(LastContributivenessRankTime, now) > kContributivenessRankWait) {
        m_Dirty_ContributivenessRank = true;
    }
    if (!m_Dirty_ContributivenessRank) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    LastContributivenessRankTime = now;
    m_Dirty_ContributivenessRank = false;
    session->StartTask(session->Process_GuildWarContributivenessRank(),
                       "Process_GuildWarContributivenessRank");
    return true;
}

void NGuildInven::Request_MyGuildTroopFormationInfo(bool bForce) {
    const eng::DateTime now = Now();
    // The mark stays set until the answer: an unanswered ask is asked again at the next call.
    if (!bForce && SecondsSince(LastGateTroopInfoTime, now) > kTroopFormationWait) {
        m_Dirty_MyGuildTroopFormationInfo = true;
    }
    if (!bForce && !m_Dirty_MyGuildTroopFormationInfo) {
        return;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    LastGateTroopInfoTime = now;
    session->StartTask(session->Process_GuildTroopFormationInfo(m_GuildSeq),
                       "Process_GuildTroopFormationInfo");
}

bool NGuildInven::Request_GuildWarHistory(NGuildGate guildGate) {
    if (!m_GuildWarInst) {
        return false;
    }
    m_Dirty_GuildWarHistory = false;
    LastWarHistoryTime = Now();
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(
            session->Process_GuildWarHistory(m_GuildWarInst->m_NetGuildWarInfo.guild_war_seq, guildGate),
            "Process_GuildWarHistory");
    }
    return true;
}

bool NGuildInven::Request_GuildWarCastleTroop(std::uint64_t guildSeq, NGuildGate guildGate, bool bForce) {
    const std::shared_ptr<NGuildInstance> guild = Find_GuildInst(guildSeq);
    const int gate = static_cast<int>(guildGate);
    if (!guild || gate < 1 || gate > 4) {
        return false;
    }
    bool& dirty = guild->m_Dirty_GuildWarCastleTroop[static_cast<std::size_t>(gate - 1)];
    if (bForce) {
        dirty = true;
    }
    if (!dirty) {
        return false;
    }
    dirty = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildWarCastleTroop(guildSeq, guildGate),
                           "Process_GuildWarCastleTroop");
    }
    return true;
}

void NGuildInven::Request_GuildWarResult(bool CheckEndOfWar) {
    if (sm_BattleRunningQuery && sm_BattleRunningQuery()) {
        return;
    }
    sm_OnEndOfTheGuildWar.Run(CheckEndOfWar);
    if (!m_Dirty_WarResultWait) {
        return;
    }
    m_Dirty_WarResultWait = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildWarResult(CheckEndOfWar), "Process_GuildWarResult");
    }
}

// ---- the war ranking ----

int NGuildInven::GetFirstWarRank() const {
    return _WarRankList.empty() ? 1 : static_cast<int>(_WarRankList.front().guild_war_rank);
}

int NGuildInven::GetWarRankPage() const {
    return GetFirstWarRank() / NConstantsCS::GuildDefine::RANK_PAGE_MAX + 1;
}

bool NGuildInven::Request_GuildWarRankList(int page_mark, bool myGuildRank, bool /*bForce*/) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    const int sign = (page_mark > 0) - (page_mark < 0);
    const int start = GetFirstWarRank() + sign * NConstantsCS::GuildDefine::RANK_PAGE_MAX;
    if (start < 0) {
        return false;
    }
    session->StartTask(session->Process_GuildWarRankList(start, myGuildRank), "Process_GuildWarRankList");
    return true;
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

// ---- cool-downs ----

namespace {

eng::TimeSpan RemainAfter(const eng::DateTime& last, int coolSeconds) {
    const NSession* session = NSession::sm_Session();
    if (!session) {
        return eng::TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    return last.AddSeconds(coolSeconds) - session->GetServerTimeNow();
}

bool PassedAfter(const eng::DateTime& last, int coolSeconds) {
    const NSession* session = NSession::sm_Session();
    return session && last.AddSeconds(coolSeconds) <= session->GetServerTimeNow();
}

}  // namespace

eng::TimeSpan NGuildInven::RemainRepairTime() const {
    return RemainAfter(LastRepairTime, Setting::RepairCoolTimeMax);
}

bool NGuildInven::PossibleRepair() const {
    return PassedAfter(LastRepairTime, Setting::RepairCoolTimeMax);
}

eng::TimeSpan NGuildInven::RemainEngineerSendTime() const {
    return RemainAfter(LastEngineerSendTime, Setting::EngineerSendCoolTimeMax);
}

bool NGuildInven::PossibleEngineerSend() const {
    return PassedAfter(LastEngineerSendTime, Setting::EngineerSendCoolTimeMax);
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
