/*
 * Pairs the request and reply for redrawing a combined hero with a NetProxy. The request names the
 * hero by both sequence number and card index, and both stay 0 until the caller sets them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"

namespace WebPacket {

// The last combination's hero replaced by a new draw, for diamonds ("CardComposeRetry").
struct CardComposeRetryRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t cardSeq = 0;
        std::uint32_t cardIndex = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(cardSeq), ENG_FIELD(cardIndex))
    };
    struct Response : ResponsePacketHeader {
        // Optional, so a reply without a hero can be told from one that brings a replacement.
        std::optional<NetCardInfo> result_card_info;
        std::uint32_t after_diamond = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(result_card_info),
                           ENG_FIELD(after_diamond))
    };
};

class CardComposeRetry
    : public NetProxy<CardComposeRetryRecords::Request, CardComposeRetryRecords::Response> {
public:
    CardComposeRetry() : NetProxy("CardComposeRetry") {}
};

}  // namespace WebPacket
