/*
 * Sets a troop's formation by sending the troop's type and number with the formation; no level or
 * gold is involved, unlike FormationEnhance.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

namespace WebPacket {

// The formation of one troop ("TroopsFormationChange"); the answer carries only the result code.
struct TroopsFormationChangeRecords {
    struct Request : RequestPacketHeader {
        // This and the next two fields start at their None values, so a caller has to set all
        // three to name a real troop and formation.
        TroopType troop_type = TroopType::None;
        NTroopsNo troops_no = NTroopsNo::TroopsNo_None;
        NFormationType troops_fmt = NFormationType::FormationType_None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(troop_type), ENG_FIELD(troops_no),
                           ENG_FIELD(troops_fmt))
    };
};

class TroopsFormationChange : public NetProxy<TroopsFormationChangeRecords::Request, ResponsePacketHeader> {
public:
    TroopsFormationChange() : NetProxy("TroopsFormationChange") {}
};

}  // namespace WebPacket
