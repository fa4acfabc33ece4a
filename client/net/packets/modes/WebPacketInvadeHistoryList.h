/*
 * Fetches the invasion history with a header-only request; InvadeHistoryList ties the records to
 * the packet name.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetInvadeHistory.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// The invasions the player made and suffered.
struct InvadeHistoryListRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        // An entry can be empty and still hold its place, so size() counts more than the readable
        // entries when some are missing.
        std::vector<std::optional<NetInvadeHistory>> invade_history_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(invade_history_list))
    };
};

class InvadeHistoryList
    : public NetProxy<InvadeHistoryListRecords::Request, InvadeHistoryListRecords::Response> {
public:
    InvadeHistoryList() : NetProxy("InvadeHistoryList") {}
};

}  // namespace WebPacket
