/*
 * Sends one friend's number and gets back the bare response header.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// Removes a friend ("FriendDelete").
struct FriendDeleteRecords {
    struct Request : RequestPacketHeader {
        // The reply does not repeat it, so a caller updating its own list takes it from the
        // request.
        std::uint64_t friend_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq))
    };
};

class FriendDelete : public NetProxy<FriendDeleteRecords::Request, ResponsePacketHeader> {
public:
    FriendDelete() : NetProxy("FriendDelete") {}
};

}  // namespace WebPacket
