/*
 * Fetches the recent league battles with a header-only request.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPvpHistoryInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The player's recent league battles.
struct PvpHistoryInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // Entries are optional, whereas PvpClearGame returns its single history entry as a plain
        // member; test each one before use.
        std::vector<std::optional<NetPvpHistoryInfo>> pvphistory_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(pvphistory_list))
    };
};

class PvpHistoryInfo : public NetProxy<PvpHistoryInfoRecords::Request, PvpHistoryInfoRecords::Response> {
public:
    PvpHistoryInfo() : NetProxy("PvpHistoryInfo") {}
};

}  // namespace WebPacket
