#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetTutorialInfo.h"

#include <vector>

namespace WebPacket {

// How far the player has gone in each tutorial ("TutorialList"); the request carries only the header.
struct TutorialListRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::vector<NetTutorialInfo> tutolist;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(tutolist))
    };
};

class TutorialList : public NetProxy<TutorialListRecords::Request, TutorialListRecords::Response> {
public:
    TutorialList() : NetProxy("TutorialList") {}
};

}  // namespace WebPacket
