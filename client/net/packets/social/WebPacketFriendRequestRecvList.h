/*
 * Requests the incoming friendship requests with the bare request header and receives the askers
 * as friend records.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetFriendInfo.h"

#include <vector>

namespace WebPacket {

// The players who asked the player for friendship ("FriendRequestRecvList").
struct FriendRequestRecvListRecords {
    struct Response : ResponsePacketHeader {
        // The entries are the players whom FriendInviteAccept or FriendInviteReject can then
        // answer, one per request.
        std::vector<NetFriendInfo> friend_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(friend_list))
    };
};

class FriendRequestRecvList : public NetProxy<RequestPacketHeader, FriendRequestRecvListRecords::Response> {
public:
    FriendRequestRecvList() : NetProxy("FriendRequestRecvList") {}
};

}  // namespace WebPacket
