#pragma once

#include "client/net/session/NetProxy.h"

#include <string>

namespace WebPacket {

// A rune change ("RuneChange"); the server API has it, no screen sends it and its answer is read unused. Its
// numbers come as text.
struct RuneChangeRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::string grade;
        std::string item_guid;
        std::string new_item_index;
        std::string need_jewel;
        std::string result;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(grade), ENG_FIELD(item_guid),
                           ENG_FIELD(new_item_index), ENG_FIELD(need_jewel), ENG_FIELD(result))
    };
};

class RuneChange : public NetProxy<RuneChangeRecords::Request, RuneChangeRecords::Response> {
public:
    RuneChange() : NetProxy("RuneChange") {}
};

}  // namespace WebPacket
