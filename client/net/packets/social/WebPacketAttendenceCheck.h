/*
 * Sends one attendance board's index and types the reply as that board's state together with the
 * rewards granted, so a caller can refresh the board and show the rewards from one answer.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Today's reward of one attendance board ("AttendenceCheck").
struct AttendenceCheckRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t attendence_index = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(attendence_index))
    };
    struct Response : ResponsePacketHeader {
        // Held by value, unlike the list in AttendenceUpdate, because the request names a single
        // board.
        NetAttendenceInfo attendenceInfo;
        std::vector<NetRewardData> packages;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(attendenceInfo), ENG_FIELD(packages))
    };
};

class AttendenceCheck : public NetProxy<AttendenceCheckRecords::Request, AttendenceCheckRecords::Response> {
public:
    AttendenceCheck() : NetProxy("AttendenceCheck") {}
};

}  // namespace WebPacket
