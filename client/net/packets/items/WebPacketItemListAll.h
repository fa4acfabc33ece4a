#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetItemInfo.h"

#include <vector>

namespace WebPacket {

// Every item of the inventory ("ItemListAll"); worn items travel with their heroes. The request carries only
// the header.
struct ItemListAllRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::vector<NetItemInfo> item_inven_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(item_inven_list))
    };
};

class ItemListAll : public NetProxy<ItemListAllRecords::Request, ItemListAllRecords::Response> {
public:
    ItemListAll() : NetProxy("ItemListAll") {}
};

}  // namespace WebPacket
