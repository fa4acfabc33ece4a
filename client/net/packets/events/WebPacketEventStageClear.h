/*
 * Binds the record sent when an event stage ends and the record that answers it to the name
 * "EventStageClear" through NetProxy, so both travel as one typed exchange.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGameResult.h"
#include "client/wire/NetGameResultInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace WebPacket {

// An event stage's end.
struct EventStageClearRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> lives_deck;
        std::vector<std::uint64_t> death_deck;
        NetGameResult result;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(lives_deck), ENG_FIELD(death_deck),
                           ENG_FIELD(result))
    };
    struct Response : ResponsePacketHeader {
        // Starts empty and may still be empty in an answer, so test it before reading; the card
        // list beside it is simply empty when nothing came.
        std::optional<NetGameResultInfo> game_result;
        std::vector<NetCardInfo> cardInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_result), ENG_FIELD(cardInfoList))
    };
};

class EventStageClear : public NetProxy<EventStageClearRecords::Request, EventStageClearRecords::Response> {
public:
    EventStageClear() : NetProxy("EventStageClear") {}
};

}  // namespace WebPacket
