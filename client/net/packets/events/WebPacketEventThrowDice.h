#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetEventInfo.h"

namespace WebPacket {

// One throw of the dice event: the server spends a ticket, throws and answers the event's record.
struct EventThrowDiceRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        NetEventInfo netEventInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(netEventInfo))
    };
};

class EventThrowDice : public NetProxy<EventThrowDiceRecords::Request, EventThrowDiceRecords::Response> {
public:
    EventThrowDice() : NetProxy("EventThrowDice") {}
};

// One spin of the roulette event: the server spends a ticket, decides the outcome and the level.
struct EventRouletteRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        NetEventInfo netEventInfo;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(netEventInfo))
    };
};

class EventRoulette : public NetProxy<EventRouletteRecords::Request, EventRouletteRecords::Response> {
public:
    EventRoulette() : NetProxy("EventRoulette") {}
};

}  // namespace WebPacket
