/*
 * Sends the asking player's number and gets back the bare response header.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Turns a player's request for friendship down ("FriendInviteReject").
struct FriendInviteRejectRecords {
    // Same shape as FriendInviteAccept's request, so the command name alone tells a refusal from
    // an acceptance.
    struct Request : RequestPacketHeader {
        std::uint64_t friend_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq))
    };
};

class FriendInviteReject : public NetProxy<FriendInviteRejectRecords::Request, ResponsePacketHeader> {
public:
    FriendInviteReject() : NetProxy("FriendInviteReject") {}
};

}  // namespace WebPacket
