/*
 * Fetches stored play positions in one exchange: the request tells the server which kind of save
 * data is wanted, and the answer returns the matching records as a list.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/base/NSaveData.h"
#include "client/wire/NetSaveData.h"

#include <vector>

namespace WebPacket {

// The play positions the server keeps for the player ("GetSaveData").
struct GetSaveDataRecords {
    struct Request : RequestPacketHeader {
        // Starts at All, so a request sent without setting this field is not narrowed to one kind.
        NSaveData requestData = NSaveData::All;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(requestData))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetSaveData> saveDataList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(saveDataList))
    };
};

class GetSaveData : public NetProxy<GetSaveDataRecords::Request, GetSaveDataRecords::Response> {
public:
    GetSaveData() : NetProxy("GetSaveData") {}
};

}  // namespace WebPacket
