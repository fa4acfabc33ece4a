#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/WebPacketDeathTempleInfoRecords.h"

namespace WebPacket {

class DeathTempleInfo : public NetProxy<DeathTempleInfoRecords::Request, DeathTempleInfoRecords::Response> {
public:
    DeathTempleInfo() : NetProxy("DeathTempleInfo") {}
};

}  // namespace WebPacket
