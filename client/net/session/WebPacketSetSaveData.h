#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetSaveData.h"

#include <vector>

namespace WebPacket {

// The player's play positions stored on the server ("SetSaveData").
struct SetSaveDataRecords {
    struct Request : RequestPacketHeader {
        std::vector<NetSaveData> saveDataList;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(saveDataList))
    };
};

class SetSaveData : public NetProxy<SetSaveDataRecords::Request, ResponsePacketHeader> {
public:
    SetSaveData() : NetProxy("SetSaveData") {}
};

}  // namespace WebPacket
