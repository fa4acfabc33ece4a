/*
 * Pairs the request and reply of a hero combination with a NetProxy under the call's name. The
 * caller fills the request, sends it and reads the reply in the handler.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetUseMaterial.h"

namespace WebPacket {

// Two heroes combined into a new one, optionally with a free ticket ("CardCompose").
struct CardComposeRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t base_card_seq = 0;
        std::uint64_t material_card_seq = 0;
        std::optional<NetUseMaterial> freeitem;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(base_card_seq),
                           ENG_FIELD(material_card_seq), ENG_FIELD(freeitem))
    };
    struct Response : ResponsePacketHeader {
        // May be absent, so test it before reading the new hero.
        std::optional<NetCardInfo> result_card_info;
        // A plain number: 0 may be a real amount or a value never filled in.
        std::uint32_t after_gold = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(result_card_info), ENG_FIELD(after_gold))
    };
};

class CardCompose : public NetProxy<CardComposeRecords::Request, CardComposeRecords::Response> {
public:
    CardCompose() : NetProxy("CardCompose") {}
};

}  // namespace WebPacket
