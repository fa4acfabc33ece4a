#pragma once

#include "client/net/session/NetProxy.h"

#include <string>

namespace WebPacket {

// A rune worn by a hero ("RuneEquip"); the server API has it, no screen sends it and its answer is read
// unused.
struct RuneEquipRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::string item_guid;
        std::string card_guid;
        std::string already_item_guid;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(item_guid), ENG_FIELD(card_guid),
                           ENG_FIELD(already_item_guid))
    };
};

class RuneEquip : public NetProxy<RuneEquipRecords::Request, RuneEquipRecords::Response> {
public:
    RuneEquip() : NetProxy("RuneEquip") {}
};

}  // namespace WebPacket
