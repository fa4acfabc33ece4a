// The operations of the guild store's war part that ask or read the session: the war requests' throttles, the
// war-state poll, the war ranking's request and the cool-downs. The class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"

#include <limits>

namespace {

using War = NConstantsCS::GuildWarDefine;
using Setting = NConstantsCS::GuildSetting;

// The war state's own throttles, in seconds.
constexpr double kContributivenessRankWait = 60.0;
constexpr double kTroopFormationWait = 30.0;

// The throttles below take the time from here before they look for a session, so this must not
// depend on their session check.
eng::DateTime Now() {
    return NSession::ServerNow();
}

// The earlier time comes first. If last lies after now the result is negative, and the "long
// enough ago" tests below then fail until the clock catches up.
double SecondsSince(const eng::DateTime& last, const eng::DateTime& now) {
    return (now - last).TotalSeconds();
}

}  // namespace

// ---- the war-state poll ----

void NGuildInven::Start_Request_GuildWarSimpleInfo(bool restart) {
    // Without a guild there is no war to follow. Process_GuildCreate therefore stores the new
    // guild's number before it calls this.
    if (m_GuildSeq == 0) {
        return;
    }
    // A restart ends the waiting poll and sets the mark, which lets the new coroutine skip its
    // wait and ask at once. Without restart, a poll already running is left alone, so repeated
    // calls do not stack up.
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
    // With refresh the task is not stopped, because the caller is the poll itself:
    // Request_GuildWarSimpleInfo must go on to send its ask after this returns. Only the handle is
    // let go, so that the next start is not turned away by IsRunning.
    if (!refresh) {
        m_IEWarSimpleInfo.Stop();
    }
    m_IEWarSimpleInfo = {};
    m_Dirty_GuildWarSimpleInfo = true;
}

eng::Task NGuildInven::Request_GuildWarSimpleInfo() {
    const eng::DateTime now = Now();
    // One run makes one ask and ends; it is not a loop. Recv_GuildWarSimpleInfo starts the next
    // run, which normally finds the mark cleared and waits here first.
    if (!m_Dirty_GuildWarSimpleInfo &&
        SecondsSince(m_WarSimpleInfoLastTime, now) < Setting::WarSimpleInfoTime_Max) {
        // The whole interval, not what is left of it.
        co_await eng::RealSeconds(static_cast<float>(Setting::WarSimpleInfoTime_Max));
    }
    Stop_Request_GuildWarSimpleInfo(true);
    // Must follow the stop call, which sets this mark. In the other order the mark would stay set
    // and the next run would skip its wait.
    m_Dirty_GuildWarSimpleInfo = false;
    m_WarSimpleInfoLastTime = now;
    if (NSession* session = NSession::sm_Session()) {
        StartTask(session->Process_GuildWarSimpleInfo(), "Process_GuildWarSimpleInfo");
    }
}

void NGuildInven::Recv_GuildWarSimpleInfo(NGuildWarState prepState) {
    const NSession* session = NSession::sm_Session();
    const NSceneStage stage = session ? session->CurrentStage() : NSceneStage::SceneStage_None;
    // The poll goes on only in the lobby and guild stages. An answer that arrives in another
    // stage, or without a session, starts no further run, and polling rests until something calls
    // Start_Request_GuildWarSimpleInfo again.
    if (stage != NSceneStage::SceneStage_Lobby && stage != NSceneStage::SceneStage_Guild) {
        return;
    }
    Start_Request_GuildWarSimpleInfo(false);
    const NGuildInstance* guild = MyGuildInst();
    // prepState is the state to compare against, and the guild's record must already hold the new
    // one. Equal states mean there is nothing to announce, so a message appears once per change
    // and not at each poll.
    if (!guild || guild->War_State() == prepState) {
        return;
    }
    // Every member is told that a war began, but the change from Matching to None is shown to the
    // master only.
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
    // Shares its name with the poll's coroutine but is a separate ask for one gate's troops, with
    // neither mark nor timer; GateNone sends nothing.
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
    // Force and age both work by setting the mark, so the single test below decides. Here an age
    // of exactly RefreshSecond() is enough.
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
    // The enemy's guild number is read from the war record, so there is nobody to ask about
    // without one. The mark and the time are separate from those of the own castle, and refreshing
    // one does not delay the other.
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
    // Checked after the mark is set but before it is taken: without a session the mark stays set
    // and the time is not stamped, so the first call that has a session asks straight away.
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
    // Strictly more than the wait: at exactly 60.0 s an unmarked list is not asked for again, at
    // 60.1 s it is. As in Request_GuildWarInfo, a missing session leaves the mark in place.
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
    // Forcing passes both the 30 s wait and the mark without setting the mark itself.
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
    // Nothing is throttled here: with a war record each call asks. The mark and the time are only
    // written down.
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
    // Gates 1 to 4 have a slot in the guild's array of marks, so gate 4 uses index 3. This range
    // test must come before the indexing below, which has no check of its own.
    if (!guild || gate < 1 || gate > 4) {
        return false;
    }
    // A reference into the guild's record, so clearing it below changes the stored mark. The local
    // shared pointer keeps that record alive meanwhile.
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
    // The query may be unset, which counts as no battle. During a battle neither the hooks nor the
    // request run, and the mark stays for a later call.
    if (sm_BattleRunningQuery && sm_BattleRunningQuery()) {
        return;
    }
    // The hooks run at each call that gets this far, even when no result is awaited. The mark is
    // read afterwards, so a hook that changes it takes effect in this same call.
    sm_OnEndOfTheGuildWar.Run(CheckEndOfWar);
    if (!m_Dirty_WarResultWait) {
        return;
    }
    m_Dirty_WarResultWait = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildWarResult(CheckEndOfWar), "Process_GuildWarResult");
    }
}

bool NGuildInven::Request_GuildWarRankList(int page_mark, bool myGuildRank, bool /*bForce*/) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    // Gives 1, 0 or -1 from two comparisons: for 3 it is 1 - 0, for -2 it is 0 - 1. One call thus
    // moves by one page at most.
    const int sign = (page_mark > 0) - (page_mark < 0);
    const int start = GetFirstWarRank() + sign * NConstantsCS::GuildDefine::RANK_PAGE_MAX;
    if (start < 0) {
        return false;
    }
    session->StartTask(session->Process_GuildWarRankList(start, myGuildRank), "Process_GuildWarRankList");
    return true;
}

// ---- cool-downs ----

namespace {

eng::TimeSpan RemainAfter(const eng::DateTime& last, int coolSeconds) {
    const NSession* session = NSession::sm_Session();
    // With no session there is no time to compare with, and the answer is the most negative span.
    // It looks like a cool-down long over although PassedAfter answers false in that case, so ask
    // the Possible functions whether an action is allowed.
    if (!session) {
        return eng::TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    // With a last use at 12:00:00 and a cool-down of 60 s, this gives 15 s at 12:00:45 and -10 s
    // at 12:01:10. It is not cut off at zero, so a display has to handle negative spans.
    return last.AddSeconds(coolSeconds) - session->GetServerTimeNow();
}

bool PassedAfter(const eng::DateTime& last, int coolSeconds) {
    const NSession* session = NSession::sm_Session();
    // The action is allowed from the exact moment the cool-down ends, when RemainAfter gives zero.
    return session && last.AddSeconds(coolSeconds) <= session->GetServerTimeNow();
}

}  // namespace

eng::TimeSpan NGuildInven::RemainRepairTime() const {
    // Uses the same stamp and length as PossibleRepair; change them together, or the time shown
    // and the permission will disagree.
    return RemainAfter(LastRepairTime, Setting::RepairCoolTimeMax);
}

bool NGuildInven::PossibleRepair() const {
    return PassedAfter(LastRepairTime, Setting::RepairCoolTimeMax);
}

eng::TimeSpan NGuildInven::RemainEngineerSendTime() const {
    // The engineers have their own stamp and length, so a repair does not hold back sending them,
    // nor the other way round.
    return RemainAfter(LastEngineerSendTime, Setting::EngineerSendCoolTimeMax);
}

bool NGuildInven::PossibleEngineerSend() const {
    return PassedAfter(LastEngineerSendTime, Setting::EngineerSendCoolTimeMax);
}
