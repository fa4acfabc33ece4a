#pragma once

#include "client/net/session/NetProxy.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NetCardInfo.h"
#include "client/base/TroopType.h"

#include <optional>
#include <vector>

namespace WebPacket {

// The heroes of one troop ("TroopsInfo").
struct TroopsInfoRecords {
    // One troop's address; the detail request asks with the same record.
    struct Request : RequestPacketHeader {
        TroopType troops_type = TroopType::None;
        NTroopsNo troops_no = NTroopsNo::TroopsNo_None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(troops_type), ENG_FIELD(troops_no))
    };
    struct Response : ResponsePacketHeader {
        // A null entry stays empty, so that the handler can report it.
        std::vector<std::optional<NetCardInfo>> troop_card_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(troop_card_list))
    };
};

class TroopsInfo : public NetProxy<TroopsInfoRecords::Request, TroopsInfoRecords::Response> {
public:
    TroopsInfo() : NetProxy("TroopsInfo") {}
};

}  // namespace WebPacket
