#pragma once

#include "client/net/packets/items/WebPacketItemAwaken.h"

namespace WebPacket {

// An item's buff options converted ("ItemBuffChange"); the records are the enchant's.
using ItemBuffChangeRecords = ItemAwakenRecords;

class ItemBuffChange : public NetProxy<ItemBuffChangeRecords::Request, ItemBuffChangeRecords::Response> {
public:
    ItemBuffChange() : NetProxy("ItemBuffChange") {}
};

}  // namespace WebPacket
