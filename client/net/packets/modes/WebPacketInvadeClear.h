#pragma once

#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// An invasion's end, with its progress in percent.
struct InvadeClearRecords {
    struct Request : RequestPacketHeader {
        std::string game_key;
        std::uint8_t clear_step = 0;
        std::uint32_t play_time = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(game_key), ENG_FIELD(clear_step),
                           ENG_FIELD(play_time))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t get_gold_ore = 0;
        std::uint32_t po_gold_ore = 0;
        eng::DateTime shield_dt;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(get_gold_ore), ENG_FIELD(po_gold_ore),
                           ENG_FIELD(shield_dt))
    };
};

class InvadeClear : public NetProxy<InvadeClearRecords::Request, InvadeClearRecords::Response> {
public:
    InvadeClear() : NetProxy("InvadeClear") {}
};

}  // namespace WebPacket
