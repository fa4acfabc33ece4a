#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// Two records of the game API that the client never sends (the purchase number replaced them): a developer
// payload asked for a product ("ShopRequestPayLoad") and its check ("ShopVerifyPayLoad").
struct ShopRequestPayLoadRecords {
    struct Request : RequestPacketHeader {
        std::string purchase_type;
        std::uint8_t product_type = 0;
        std::uint32_t productId = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(purchase_type), ENG_FIELD(product_type),
                           ENG_FIELD(productId))
    };
    struct Response : ResponsePacketHeader {
        std::string developerPayload;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(developerPayload))
    };
};

class ShopRequestPayLoad : public NetProxy<ShopRequestPayLoadRecords::Request, ShopRequestPayLoadRecords::Response> {
public:
    ShopRequestPayLoad() : NetProxy("ShopRequestPayLoad") {}
};

struct ShopVerifyPayLoadRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t productId = 0;
        std::string developerPayload;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(productId), ENG_FIELD(developerPayload))
    };
    using Response = ResponsePacketHeader;
};

class ShopVerifyPayLoad : public NetProxy<ShopVerifyPayLoadRecords::Request, ShopVerifyPayLoadRecords::Response> {
public:
    ShopVerifyPayLoad() : NetProxy("ShopVerifyPayLoad") {}
};

}  // namespace WebPacket
