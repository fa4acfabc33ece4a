// The operations of NFriendInven that ask or read the session: the class is below the session (client/model),
// so they are defined here, where the session is known.
#include "client/model/social/NFriendInven.h"
#include "client/base/NConfigManager.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "engine/core/Log.h"

#include <algorithm>

bool NFriendInven::SendPacket_FriendList() {
    NSession* session = NSession::Existing();
    if (!session) {
        return false;
    }
    session->StartTask(session->Process_FriendList());
    return true;
}

bool NFriendInven::SendPacket_FriendRequestRecvList() {
    NSession* session = NSession::Existing();
    if (!session) {
        return false;
    }
    session->StartTask(session->Process_FriendRequestRecvList());
    return true;
}

bool NFriendInven::SendPacket_FriendRequestSendList() {
    NSession* session = NSession::Existing();
    if (!session) {
        return false;
    }
    session->StartTask(session->Process_FriendRequestSendList());
    return true;
}

bool NFriendInven::SendPacket_FriendRecommendList() {
    NSession* session = NSession::Existing();
    if (!session) {
        return false;
    }
    session->StartTask(session->Process_FriendRecommendList());
    return true;
}
