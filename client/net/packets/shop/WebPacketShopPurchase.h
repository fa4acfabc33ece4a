/*
 * Describes one server call as a pair of records and binds them to its name through NetProxy. The
 * request names the product and may carry purchase details; the answer brings balances, goods and
 * product state together. The answer's member names matter beyond this record, because
 * ApplyPurchaseBalances is a template that picks its fields by name.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/wire/NetEventInfo.h"
#include "client/wire/NetPurchaseInfo.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/NetShopInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// A purchase for game currency, or the receipt of a store purchase ("ShopPurchase"): the balances after it,
// the goods given and the product's new state. Ruby travels as jewel.
struct ShopPurchaseRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t product_id = 0;
        // Left empty when there are no purchase details to send, which differs from sending a
        // default-made record.
        std::optional<NetPurchaseInfo> purchase;
        bool Discount = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(product_id), ENG_FIELD(purchase),
                           ENG_FIELD(Discount))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t product_id = 0;
        // The after_ fields are totals, not differences: with 500 ruby and a price of 300 this
        // holds 200. ApplyPurchaseBalances hands it to SetRuby, so adding it to the old balance
        // would be wrong.
        std::uint32_t after_jewel = 0;
        std::uint32_t after_gold = 0;
        std::uint32_t after_medal = 0;
        std::uint32_t after_honor = 0;
        std::uint32_t after_diamond = 0;
        std::uint32_t after_flag = 0;
        std::uint32_t after_trophy = 0;
        std::uint32_t after_scales = 0;
        // ApplyPurchaseBalances tests at compile time for this member alone and then reads
        // after_scales3 too. The two belong together: without this one both setters drop out
        // silently, and without the other the template no longer compiles for this record.
        std::uint32_t after_scales2 = 0;
        std::uint32_t after_scales3 = 0;
        std::uint32_t after_mileage = 0;
        double cash_price = 0.0;
        double cash_price_kr = 0.0;
        std::uint16_t currency = 0;
        std::vector<NetRewardData> packages;
        std::vector<NetRewardData> event_reward_data_list;
        std::optional<NetShopInfo> productInfo;
        // ApplyPurchaseBalances sets the attendance only when this holds a value, so an absent one
        // leaves the player's attendance as it was.
        std::optional<NetAttendenceInfo> attendanceInfo;
        std::vector<NetEventInfo> eventInfo;
        // Lists every field declared above, in the same order; a field added to the record belongs
        // here as well.
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(product_id), ENG_FIELD(after_jewel),
                           ENG_FIELD(after_gold), ENG_FIELD(after_medal), ENG_FIELD(after_honor),
                           ENG_FIELD(after_diamond), ENG_FIELD(after_flag), ENG_FIELD(after_trophy),
                           ENG_FIELD(after_scales), ENG_FIELD(after_scales2), ENG_FIELD(after_scales3),
                           ENG_FIELD(after_mileage), ENG_FIELD(cash_price), ENG_FIELD(cash_price_kr),
                           ENG_FIELD(currency), ENG_FIELD(packages), ENG_FIELD(event_reward_data_list),
                           ENG_FIELD(productInfo), ENG_FIELD(attendanceInfo), ENG_FIELD(eventInfo))
    };
};

class ShopPurchase : public NetProxy<ShopPurchaseRecords::Request, ShopPurchaseRecords::Response> {
public:
    ShopPurchase() : NetProxy("ShopPurchase") {}
};

}  // namespace WebPacket
