/*
 * Binds the visit records, which are declared elsewhere, to the packet name "Visit".
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/WebPacketVisitRecords.h"

namespace WebPacket {

class Visit : public NetProxy<VisitRecords::Request, VisitRecords::Response> {
public:
    Visit() : NetProxy("Visit") {}
};

}  // namespace WebPacket
