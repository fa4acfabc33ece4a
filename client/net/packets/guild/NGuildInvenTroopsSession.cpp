// The operations of NGuildInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/base/NEncoder.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>
#include <cctype>

namespace {

// The pool is asked again at most this often unless it is marked stale or forced.
constexpr double kSendTroopWait = 30.0;

}  // namespace

bool NGuildInven::Request_GuildCardList(bool bForce) {
    const eng::DateTime now = NSession::ServerNow();
    if (bForce || (now - LastSendTroopTime).TotalSeconds() >= kSendTroopWait) {
        m_Dirty_GuildSendTroopsList = true;
    }
    if (m_GuildSeq == 0 || !m_Dirty_GuildSendTroopsList) {
        return false;
    }
    LastSendTroopTime = now;
    m_Dirty_GuildSendTroopsList = false;
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_GuildCardList(), "Process_GuildCardList");
    }
    return true;
}

bool NGuildInven::Request_CastleTroopList(std::uint64_t guild_seq, std::uint64_t /*castle_seq*/) {
    if (NSession::sm_Session()) {
        (void)Find_GuildInst(guild_seq);
    }
    return false;
}
