/*
 * Ties a request record and an answer record to one named server call through NetProxy, with each
 * record's own fields listed after those of its header.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetEventInfo.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/NetShopInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// A charm or potential summon ("ExclusiveItemLottery"): paid in ruby, answered with the ruby and mileage
// after it and the drawn goods.
struct ExclusiveItemLotteryRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t product_id = 0;
        bool Discount = false;
        // Each field declared above is named again in this list, so a new field goes into both
        // places.
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(product_id), ENG_FIELD(Discount))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t po_ruby = 0;
        std::uint32_t after_mileage = 0;
        std::vector<NetRewardData> packages;
        std::vector<NetEventInfo> eventInfo;
        // May be absent, unlike the two vectors, which are merely empty when there is nothing to
        // tell; test it before reading.
        std::optional<NetShopInfo> productInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_ruby), ENG_FIELD(after_mileage),
                           ENG_FIELD(packages), ENG_FIELD(eventInfo), ENG_FIELD(productInfo))
    };
};

class ExclusiveItemLottery
    : public NetProxy<ExclusiveItemLotteryRecords::Request, ExclusiveItemLotteryRecords::Response> {
public:
    ExclusiveItemLottery() : NetProxy("ExclusiveItemLottery") {}
};

}  // namespace WebPacket
