/*
 * Ties the PvpInfo records, declared in a wire header, to their packet name.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/WebPacketPvpInfoRecords.h"

namespace WebPacket {

class PvpInfo : public NetProxy<PvpInfoRecords::Request, PvpInfoRecords::Response> {
public:
    PvpInfo() : NetProxy("PvpInfo") {}
};

}  // namespace WebPacket
