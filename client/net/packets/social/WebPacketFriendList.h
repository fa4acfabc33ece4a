/*
 * Requests the friend list with the bare request header and receives it as friend records.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetFriendInfo.h"

#include <vector>

namespace WebPacket {

// The player's game friends ("FriendList").
struct FriendListRecords {
    struct Response : ResponsePacketHeader {
        // Empty until a reply fills it, so an empty list alone does not show that an answer came.
        std::vector<NetFriendInfo> friend_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(friend_list))
    };
};

class FriendList : public NetProxy<RequestPacketHeader, FriendListRecords::Response> {
public:
    FriendList() : NetProxy("FriendList") {}
};

}  // namespace WebPacket
