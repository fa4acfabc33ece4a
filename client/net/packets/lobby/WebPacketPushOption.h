#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/PushRecvCode.h"

namespace WebPacket {

// The server notification choice ("PushOption"): the same code for the push and the text-message channel.
struct PushOptionRecords {
    struct Request : RequestPacketHeader {
        PushRecvCode push = PushRecvCode::Refuse;
        PushRecvCode sms = PushRecvCode::Refuse;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(push), ENG_FIELD(sms))
    };
};

class PushOption : public NetProxy<PushOptionRecords::Request, ResponsePacketHeader> {
public:
    PushOption() : NetProxy("PushOption") {}
};

}  // namespace WebPacket
