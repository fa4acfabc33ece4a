/*
 * Sends the asking player's number and gets back the bare response header, with no friend record
 * in it.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Accepts a player's request for friendship ("FriendInviteAccept").
struct FriendInviteAcceptRecords {
    struct Request : RequestPacketHeader {
        // Names the player who asked, not the one accepting; it is 0 until set.
        std::uint64_t friend_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq))
    };
};

class FriendInviteAccept : public NetProxy<FriendInviteAcceptRecords::Request, ResponsePacketHeader> {
public:
    FriendInviteAccept() : NetProxy("FriendInviteAccept") {}
};

}  // namespace WebPacket
