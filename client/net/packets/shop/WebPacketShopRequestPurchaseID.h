#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPurchaseInfo.h"

#include <cstdint>
#include <optional>
#include <string>

namespace WebPacket {

// The purchase number of a store purchase, asked before the store's payment opens ("ShopRequestPurchaseID"):
// the server binds it to the account, the product and the market, and names the store's product id.
struct ShopRequestPurchaseIDRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t product_id = 0;
        std::optional<NetPurchaseInfo> purchase;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(product_id), ENG_FIELD(purchase))
    };
    struct Response : ResponsePacketHeader {
        std::uint64_t purchase_seq = 0;
        std::string market_productid;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(purchase_seq),
                           ENG_FIELD(market_productid))
    };
};

class ShopRequestPurchaseID
    : public NetProxy<ShopRequestPurchaseIDRecords::Request, ShopRequestPurchaseIDRecords::Response> {
public:
    ShopRequestPurchaseID() : NetProxy("ShopRequestPurchaseID") {}
};

}  // namespace WebPacket
