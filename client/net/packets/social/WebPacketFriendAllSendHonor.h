/*
 * Sends only the request header, so the caller picks no friends, and receives an honour value, a
 * time and the friends concerned.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Honours every friend who can be honoured ("FriendAllSendHonor"), listing who was.
struct FriendAllSendHonorRecords {
    struct Response : ResponsePacketHeader {
        std::uint16_t myHonor = 0;
        eng::DateTime sendTime;
        // Numeric 64-bit entries, whereas FriendSendHonor's request carries its friend_seq as a
        // string.
        std::vector<std::uint64_t> SendFriendList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(myHonor), ENG_FIELD(sendTime),
                           ENG_FIELD(SendFriendList))
    };
};

class FriendAllSendHonor : public NetProxy<RequestPacketHeader, FriendAllSendHonorRecords::Response> {
public:
    FriendAllSendHonor() : NetProxy("FriendAllSendHonor") {}
};

}  // namespace WebPacket
