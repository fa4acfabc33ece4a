#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NFormationType.h"

#include <cstdint>

namespace WebPacket {

// Levels added to a formation for gold ("FormationEnhance"): the answer holds its new level and the gold
// left.
struct FormationEnhanceRecords {
    struct Request : RequestPacketHeader {
        NFormationType formationType = NFormationType::FormationType_None;
        std::uint32_t EnhanceCount = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(formationType), ENG_FIELD(EnhanceCount))
    };
    struct Response : ResponsePacketHeader {
        std::uint16_t formationEnhanceLevel = 0;
        std::uint32_t afterGold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(formationEnhanceLevel),
                           ENG_FIELD(afterGold))
    };
};

class FormationEnhance
    : public NetProxy<FormationEnhanceRecords::Request, FormationEnhanceRecords::Response> {
public:
    FormationEnhance() : NetProxy("FormationEnhance") {}
};

}  // namespace WebPacket
