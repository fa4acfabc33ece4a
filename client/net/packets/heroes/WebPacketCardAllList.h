#pragma once

#include "client/net/packets/heroes/WebPacketCardInvenInfo.h"

namespace WebPacket {

// The whole hero collection again ("CardAllList"), answered as the hero inventory is.
using CardAllListRecords = CardInvenInfoRecords;

class CardAllList : public NetProxy<CardAllListRecords::Request, CardAllListRecords::Response> {
public:
    CardAllList() : NetProxy("CardAllList") {}
};

}  // namespace WebPacket
