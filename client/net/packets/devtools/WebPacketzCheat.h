#pragma once

#include "client/net/session/NetProxy.h"

#include <string>

namespace WebPacket {

// A developer console command for the game server ("zCheat"): the command as word and comma-separated
// parameters, answered with what the server applied in the same form.
struct zCheatRecords {
    struct Request : RequestPacketHeader {
        std::string CheatString;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(CheatString))
    };
    struct Response : ResponsePacketHeader {
        std::string result;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(result))
    };
};

class zCheat : public NetProxy<zCheatRecords::Request, zCheatRecords::Response> {
public:
    zCheat() : NetProxy("zCheat") {}
};

}  // namespace WebPacket
