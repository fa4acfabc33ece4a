#pragma once

#include "client/net/session/NetProxy.h"

// Ends the session on the server. Neither way carries more than the envelope.
namespace WebPacket {
class Logout : public NetProxy<RequestPacketHeader, ResponsePacketHeader> {
public:
    Logout() : NetProxy("Logout") {}
};
}  // namespace WebPacket
