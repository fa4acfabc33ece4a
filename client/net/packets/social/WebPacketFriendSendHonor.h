/*
 * Sends one friend's number and receives the same honour value and time as FriendAllSendHonor,
 * without a list of friends.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// Honours one friend ("FriendSendHonor"); the friend's number travels as text.
struct FriendSendHonorRecords {
    struct Request : RequestPacketHeader {
        // FriendDelete and the invite requests declare this field as a 64-bit integer, so a caller
        // holding 42 has to pass "42" here.
        std::string friend_seq;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq))
    };
    struct Response : ResponsePacketHeader {
        std::uint16_t myHonor = 0;
        eng::DateTime sendTime;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(myHonor), ENG_FIELD(sendTime))
    };
};

class FriendSendHonor : public NetProxy<FriendSendHonorRecords::Request, FriendSendHonorRecords::Response> {
public:
    FriendSendHonor() : NetProxy("FriendSendHonor") {}
};

}  // namespace WebPacket
