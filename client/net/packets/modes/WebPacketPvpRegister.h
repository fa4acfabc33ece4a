/*
 * Joins the season with bare headers both ways, so the reply adds no season data.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// The current season joined.
struct PvpRegisterRecords {
    using Request = RequestPacketHeader;
    using Response = ResponsePacketHeader;
};

class PvpRegister : public NetProxy<PvpRegisterRecords::Request, PvpRegisterRecords::Response> {
public:
    PvpRegister() : NetProxy("PvpRegister") {}
};

}  // namespace WebPacket
