/*
 * Requests the outgoing friendship requests with the bare request header and receives the asked
 * players as friend records.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetFriendInfo.h"

#include <vector>

namespace WebPacket {

// The players the player asked for friendship ("FriendRequestSendList").
struct FriendRequestSendListRecords {
    struct Response : ResponsePacketHeader {
        // The entries are the players for whom FriendInviteCancel can withdraw the request, one at
        // a time.
        std::vector<NetFriendInfo> friend_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(friend_list))
    };
};

class FriendRequestSendList : public NetProxy<RequestPacketHeader, FriendRequestSendListRecords::Response> {
public:
    FriendRequestSendList() : NetProxy("FriendRequestSendList") {}
};

}  // namespace WebPacket
