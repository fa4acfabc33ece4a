/*
 * Sends a nickname and receives at most one player, as a single friend record in place of a list.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetFriendInfo.h"

#include <string>

namespace WebPacket {

// A player found by nickname ("FriendSearch"); an empty `user_seq` means none.
struct FriendSearchRecords {
    struct Request : RequestPacketHeader {
        std::string friend_nickname;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_nickname))
    };
    struct Response : ResponsePacketHeader {
        // Held by value, so it exists even when nobody was found; check its user_seq before using
        // the other fields.
        NetFriendInfo friendInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(friendInfo))
    };
};

class FriendSearch : public NetProxy<FriendSearchRecords::Request, FriendSearchRecords::Response> {
public:
    FriendSearch() : NetProxy("FriendSearch") {}
};

}  // namespace WebPacket
