#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetAttendenceInfo.h"

#include <cstdint>

namespace WebPacket {

// A test server's move of one attendance board to its next day ("AttendenceTestNextDay"). The client keeps
// the records for the wire only: nothing sends it.
struct AttendenceTestNextDayRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t attendence_index = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(attendence_index))
    };
    struct Response : ResponsePacketHeader {
        NetAttendenceInfo attendInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(attendInfo))
    };
};

class AttendenceTestNextDay
    : public NetProxy<AttendenceTestNextDayRecords::Request, AttendenceTestNextDayRecords::Response> {
public:
    AttendenceTestNextDay() : NetProxy("AttendenceTestNextDay") {}
};

}  // namespace WebPacket
