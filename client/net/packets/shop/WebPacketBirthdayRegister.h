#pragma once

#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"

namespace WebPacket {

// Registers the player's date of birth ("BirthdayRegister"); the answer is the header only.
struct BirthdayRegisterRecords {
    struct Request : RequestPacketHeader {
        eng::DateTime Birthday;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(Birthday))
    };
    using Response = ResponsePacketHeader;
};

class BirthdayRegister
    : public NetProxy<BirthdayRegisterRecords::Request, BirthdayRegisterRecords::Response> {
public:
    BirthdayRegister() : NetProxy("BirthdayRegister") {}
};

}  // namespace WebPacket
