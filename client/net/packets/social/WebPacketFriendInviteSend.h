/*
 * Sends the wanted player's number and gets back the bare response header.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Asks a player for friendship ("FriendInviteSend").
struct FriendInviteSendRecords {
    struct Request : RequestPacketHeader {
        // A number, not a nickname: a player known by nickname alone has to be looked up with
        // FriendSearch first.
        std::uint64_t friend_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq))
    };
};

class FriendInviteSend : public NetProxy<FriendInviteSendRecords::Request, ResponsePacketHeader> {
public:
    FriendInviteSend() : NetProxy("FriendInviteSend") {}
};

}  // namespace WebPacket
