/*
 * Describes the account deletion request and binds it to its packet; the answer is the bare reply
 * header, with no fields of its own.
 */
#pragma once

#include "client/base/MarketType.h"
#include "client/base/OSCode.h"
#include "client/net/session/NetProxy.h"
#include "client/wire/PlatformCode.h"

#include <optional>
#include <string>

namespace WebPacket {

// Deletes the account ("LeaveGame"). The push token goes only when the device knows one.
struct LeaveGameRecords {
    struct Request : RequestPacketHeader {
        // Starts as a real market, unlike the two None defaults below, so a caller on another
        // store has to set it.
        MarketType market_type = MarketType::AndroidMarket;
        OSCode os_type = OSCode::None;
        PlatformCode platform_type = PlatformCode::None;
        std::optional<std::string> push_token;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(market_type), ENG_FIELD(os_type),
                           ENG_FIELD(platform_type), ENG_FIELD(push_token))
    };
};

class LeaveGame : public NetProxy<LeaveGameRecords::Request, ResponsePacketHeader> {
public:
    LeaveGame() : NetProxy("LeaveGame") {}
};

}  // namespace WebPacket
