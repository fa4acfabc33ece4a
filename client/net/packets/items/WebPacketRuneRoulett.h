#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetItemInfo.h"

#include <string>

namespace WebPacket {

// A rune roulette draw ("RuneRoulett"); the server API has it, no screen sends it and its answer is read
// unused.
struct RuneRoulettRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::string product_id;
        std::string success;
        std::string after_jewel;
        NetItemInfo product_item;
        NetCardInfo product_card;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(product_id), ENG_FIELD(success),
                           ENG_FIELD(after_jewel), ENG_FIELD(product_item), ENG_FIELD(product_card))
    };
};

class RuneRoulett : public NetProxy<RuneRoulettRecords::Request, RuneRoulettRecords::Response> {
public:
    RuneRoulett() : NetProxy("RuneRoulett") {}
};

}  // namespace WebPacket
