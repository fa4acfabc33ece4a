/*
 * Fetches the league opponents to choose from, with a flag for the paid search.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRivalInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// Selectable league opponents, a paid new search or the free one.
struct PvpSelectMatchRecords {
    struct Request : RequestPacketHeader {
        std::uint8_t is_ruby = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(is_ruby))
    };
    struct Response : ResponsePacketHeader {
        std::uint8_t isBot = 0;
        std::uint32_t po_ruby = 0;
        // Two layers may be empty: the whole list, and any single rival in it. Test both before
        // reading. The isBot flag above stands once beside the list, not per rival.
        std::optional<std::vector<std::optional<NetRivalInfo>>> rival_Info;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(isBot), ENG_FIELD(po_ruby),
                           ENG_FIELD(rival_Info))
    };
};

class PvpSelectMatch : public NetProxy<PvpSelectMatchRecords::Request, PvpSelectMatchRecords::Response> {
public:
    PvpSelectMatch() : NetProxy("PvpSelectMatch") {}
};

}  // namespace WebPacket
