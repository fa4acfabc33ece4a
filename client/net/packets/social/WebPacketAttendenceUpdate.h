/*
 * Requests the attendance boards with the bare request header, since no board has to be named, and
 * receives them as a list.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetAttendenceInfo.h"

#include <vector>

namespace WebPacket {

// The account's attendance boards afresh ("AttendenceUpdate").
struct AttendenceUpdateRecords {
    struct Response : ResponsePacketHeader {
        // Same element type as AttendenceCheck's single attendenceInfo, under a different field
        // name.
        std::vector<NetAttendenceInfo> attendInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(attendInfoList))
    };
};

class AttendenceUpdate : public NetProxy<RequestPacketHeader, AttendenceUpdateRecords::Response> {
public:
    AttendenceUpdate() : NetProxy("AttendenceUpdate") {}
};

}  // namespace WebPacket
