/*
 * Binds the AdventureCrystalInfo call to records declared with the wire types, adding no fields of
 * its own.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/WebPacketAdventureCrystalInfoRecords.h"

namespace WebPacket {

class AdventureCrystalInfo
    : public NetProxy<AdventureCrystalInfoRecords::Request, AdventureCrystalInfoRecords::Response> {
public:
    AdventureCrystalInfo() : NetProxy("AdventureCrystalInfo") {}
};

}  // namespace WebPacket
