#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCashProductInfo.h"
#include "client/wire/NetCashProductMarkInfo.h"
#include "client/wire/NetShopInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The shop catalogue's state for the player ("ShopProductInfo"): each product's purchase record, the
// real-money products with their marks, and the mileage. The request names the client's market.
struct ShopProductInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint8_t market_code = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(market_code))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetShopInfo> shopInfo;
        std::vector<NetCashProductInfo> cash_product_list;
        std::vector<NetCashProductMarkInfo> cash_product_mark_list;
        std::uint32_t mileage = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(shopInfo), ENG_FIELD(cash_product_list),
                           ENG_FIELD(cash_product_mark_list), ENG_FIELD(mileage))
    };
};

class ShopProductInfo : public NetProxy<ShopProductInfoRecords::Request, ShopProductInfoRecords::Response> {
public:
    ShopProductInfo() : NetProxy("ShopProductInfo") {}
};

}  // namespace WebPacket
