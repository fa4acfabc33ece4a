#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NAccount1st.h"

namespace WebPacket {

// The player's first action of the installation ("Account1st"); the reply is not read.
struct Account1stRecords {
    struct Request : RequestPacketHeader {
        NAccount1st actionType = NAccount1st::TroopChange;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(actionType))
    };
};

class Account1st : public NetProxy<Account1stRecords::Request, ResponsePacketHeader> {
public:
    Account1st() : NetProxy("Account1st") {}
};

}  // namespace WebPacket
