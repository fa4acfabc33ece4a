/*
 * Asks about several attendance boards in one request, where AttendenceCheck names a single one,
 * and types the reply as a list of check records.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetAttendenceCheckInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The days claimed on the seven-day attendance boards ("AttendenceCheckList").
struct AttendenceCheckListRecords {
    struct Request : RequestPacketHeader {
        // The caller fills this before sending; a new request starts with an empty list, which
        // names no board.
        std::vector<std::uint32_t> attendence_index_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(attendence_index_list))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetAttendenceCheckInfo> check_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(check_list))
    };
};

class AttendenceCheckList
    : public NetProxy<AttendenceCheckListRecords::Request, AttendenceCheckListRecords::Response> {
public:
    AttendenceCheckList() : NetProxy("AttendenceCheckList") {}
};

}  // namespace WebPacket
