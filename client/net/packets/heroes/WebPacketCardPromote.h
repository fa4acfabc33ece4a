/*
 * Sends the hero to promote, one material hero and an optional list of items, and gets back the
 * promoted hero's record with a gold and a ruby figure.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetUseMaterial.h"

namespace WebPacket {

// A hero promoted to the next grade with a material hero; keep tickets hold its transcendence
// ("CardPromote").
struct CardPromoteRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t card_seq = 0;
        std::uint64_t mat_card_seq = 0;
        // Absent by default, which is a different state from a list that is present but empty.
        std::optional<std::vector<NetUseMaterial>> keepitem_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(card_seq), ENG_FIELD(mat_card_seq),
                           ENG_FIELD(keepitem_list))
    };
    struct Response : ResponsePacketHeader {
        // Holds no card until one is filled in, so test it before reading; the two figures below
        // start at 0 either way.
        std::optional<NetCardInfo> promote_card;
        std::uint32_t after_gold = 0;
        std::uint32_t after_ruby = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(promote_card), ENG_FIELD(after_gold),
                           ENG_FIELD(after_ruby))
    };
};

class CardPromote : public NetProxy<CardPromoteRecords::Request, CardPromoteRecords::Response> {
public:
    CardPromote() : NetProxy("CardPromote") {}
};

}  // namespace WebPacket
