#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/Coupon_platformCode.h"

#include <string>

namespace WebPacket {

// Redeems a coupon code ("CouponReward"); the answer is a JSON text with "Code" and "Msg".
struct CouponRewardRecords {
    struct Request : RequestPacketHeader {
        std::string coupon;
        Coupon_platformCode platform_code = Coupon_platformCode::None;
        std::string platform_id;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(coupon), ENG_FIELD(platform_code),
                           ENG_FIELD(platform_id))
    };
    struct Response : ResponsePacketHeader {
        std::string OutputString;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(OutputString))
    };
};

class CouponReward : public NetProxy<CouponRewardRecords::Request, CouponRewardRecords::Response> {
public:
    CouponReward() : NetProxy("CouponReward") {}
};

}  // namespace WebPacket
