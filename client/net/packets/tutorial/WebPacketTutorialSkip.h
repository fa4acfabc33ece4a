#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Tutorials the player skipped; the answer carries only its result code.
struct TutorialSkipRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint32_t> skip_tuto_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(skip_tuto_list))
    };
    using Response = ResponsePacketHeader;
};

class TutorialSkip : public NetProxy<TutorialSkipRecords::Request, TutorialSkipRecords::Response> {
public:
    TutorialSkip() : NetProxy("TutorialSkip") {}
};

}  // namespace WebPacket
