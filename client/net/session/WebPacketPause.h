#pragma once

#include "client/net/session/NetProxy.h"

// Tells the server that the application went to the background. Neither way carries more than the envelope.
namespace WebPacket {
class Pause : public NetProxy<RequestPacketHeader, ResponsePacketHeader> {
public:
    Pause() : NetProxy("Pause") {}
};
}  // namespace WebPacket
