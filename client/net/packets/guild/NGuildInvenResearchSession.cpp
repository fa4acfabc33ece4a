// The operations of NGuildInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"

#include <algorithm>

namespace {

constexpr double kResearchInfoWaitSeconds = 10.0;

// The lab and skill lists' throttle: forced, stale, or strictly more than 10 s since the last ask. Stamps
// the time and takes the mark when it decides to ask.
bool TakeResearchFetch(NSession& session, bool force, bool& dirty, eng::DateTime& last) {
    const eng::DateTime now = session.GetServerTimeNow();
    if (!force && (now - last).TotalSeconds() > kResearchInfoWaitSeconds) {
        dirty = true;
    }
    if (!force && !dirty) {
        return false;
    }
    last = now;
    dirty = false;
    return true;
}

}  // namespace

bool NGuildInven::Request_GuildSkillInfo(bool force, std::uint32_t complete_key) {
    NSession* session = NSession::sm_Session();
    if (!session || !TakeResearchFetch(*session, force, m_Dirty_GuildLabSkillInfo, LastGuildSkillInfoTime)) {
        return false;
    }
    session->StartTask(session->Process_GuildSkillInfo(complete_key), "Process_GuildSkillInfo");
    return true;
}

bool NGuildInven::Request_GuildLabInfo(bool force, NGuildLaboratory completeLab) {
    NSession* session = NSession::sm_Session();
    if (!session || !TakeResearchFetch(*session, force, m_Dirty_GuildLabTechInfo, LastGuildLabInfoTime)) {
        return false;
    }
    session->StartTask(session->Process_GuildLabInfo(completeLab), "Process_GuildLabInfo");
    return true;
}

bool NGuildInven::Request_GuildTrainingInfo(bool force) {
    NSession* session = NSession::sm_Session();
    if (!session || (!m_Dirty_GuildTrainingInfo && !force)) {
        return false;
    }
    m_Dirty_GuildTrainingInfo = false;
    session->StartTask(session->Process_GuildTrainingInfo(), "Process_GuildTrainingInfo");
    return true;
}

bool NGuildInven::Request_StorageInven() {
    if (!m_Dirty_StorageInven) {
        return false;
    }
    m_Dirty_StorageInven = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildInven(m_GuildSeq), "Process_GuildInven");
    }
    return true;
}
