#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// How the player's ruby splits into bought and free ruby ("CheckRuby"); the request carries only the header.
struct CheckRubyRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::uint32_t pay_ruby = 0;
        std::uint32_t free_ruby = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(pay_ruby), ENG_FIELD(free_ruby))
    };
};

class CheckRuby : public NetProxy<CheckRubyRecords::Request, CheckRubyRecords::Response> {
public:
    CheckRuby() : NetProxy("CheckRuby") {}
};

}  // namespace WebPacket
