/*
 * Starts an invasion and receives the key for it. The request gives the invasion type and a
 * continuity count, and the reply can be checked through CheckReply before its key is used.
 */
#pragma once

#include "client/model/modes/NInvadeType.h"
#include "client/net/session/NetProxy.h"
#include "engine/text/DateTime.h"
#include "client/wire/NGameKey.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// An invasion's start.
struct InvadeStartRecords {
    struct Request : RequestPacketHeader {
        NInvadeType invadeType = NInvadeType::Normal;
        std::uint16_t continuity_count = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(invadeType), ENG_FIELD(continuity_count))
    };
    // CheckReply passes on the verdict and error text of NGameKey::Check. It looks at game_key
    // alone, so the search count and shield time go unexamined here.
    struct Response : ResponsePacketHeader {
        std::string game_key;
        std::uint8_t po_search_cnt = 0;
        eng::DateTime target_shield_dt;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(po_search_cnt),
                           ENG_FIELD(target_shield_dt))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class InvadeStart : public NetProxy<InvadeStartRecords::Request, InvadeStartRecords::Response> {
public:
    InvadeStart() : NetProxy("InvadeStart") {}
};

}  // namespace WebPacket
