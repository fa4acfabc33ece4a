// The operations of NGuildInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/guild/NGuildInven.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"

#include <algorithm>
#include <limits>

namespace {

// The own guild's record is asked again at most this often unless forced.
const eng::TimeSpan kGuildInfoWait = eng::TimeSpan::FromMinutes(10);

}  // namespace

bool NGuildInven::Request_GuildInfo(std::uint64_t guild_seq, bool force) {
    const bool held = Find_GuildInst(guild_seq) != nullptr;
    if (guild_seq == m_GuildSeq) {
        const eng::DateTime now = NSession::ServerNow();
        if (force || now - LastGuildInfoTime > kGuildInfoWait) {
            LastGuildInfoTime = now;
        } else if (held) {
            return false;
        }
    } else if (held) {
        return false;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return false;
    }
    session->StartTask(session->Process_GuildInfo(guild_seq, false), "Process_GuildInfo");
    return true;
}

bool NGuildInven::Request_GuildSubMasterPermission() {
    if (!m_Dirty_SubMasterPermission) {
        return false;
    }
    m_Dirty_SubMasterPermission = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildSubMasterPermission(), "Process_GuildSubMasterPermission");
    }
    return true;
}
