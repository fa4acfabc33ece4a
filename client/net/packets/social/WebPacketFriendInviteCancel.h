/*
 * Sends the number of the player who had been asked and gets back the bare response header.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Withdraws the player's request to another player ("FriendInviteCancel").
struct FriendInviteCancelRecords {
    struct Request : RequestPacketHeader {
        // Names the other side of the request, the opposite direction from FriendInviteAccept and
        // FriendInviteReject.
        std::uint64_t friend_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq))
    };
};

class FriendInviteCancel : public NetProxy<FriendInviteCancelRecords::Request, ResponsePacketHeader> {
public:
    FriendInviteCancel() : NetProxy("FriendInviteCancel") {}
};

}  // namespace WebPacket
