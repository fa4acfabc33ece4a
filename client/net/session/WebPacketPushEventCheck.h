#pragma once

#include "client/net/session/NetProxy.h"

namespace WebPacket {

// The server's push-event check ("PushEventCheck"); nothing is read from the answer.
class PushEventCheck : public NetProxy<RequestPacketHeader, ResponsePacketHeader> {
public:
    PushEventCheck() : NetProxy("PushEventCheck") {}
};

}  // namespace WebPacket
