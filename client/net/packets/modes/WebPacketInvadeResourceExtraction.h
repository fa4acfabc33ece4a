/*
 * Spends gold ore on several products in one request. The four consume_to_ amounts are separate
 * fields, so one call can carry a mix of them. The reply returns balances and a list of reward
 * packages.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Gold ore turned into gold, gold bars, mithril and seals.
struct InvadeResourceExtractionRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t consume_to_gold = 0;
        std::uint32_t consume_to_goldbar = 0;
        std::uint32_t consume_to_mithril = 0;
        std::uint32_t consume_to_seal = 0;
        std::uint32_t use_cnt = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(consume_to_gold),
                           ENG_FIELD(consume_to_goldbar), ENG_FIELD(consume_to_mithril),
                           ENG_FIELD(consume_to_seal), ENG_FIELD(use_cnt))
    };
    struct Response : ResponsePacketHeader {
        // Gold and seals have fields of their own in this reply, while gold bars and mithril have
        // none. Code that refreshes those two can't find a balance for them among these members.
        std::uint32_t po_gold_ore = 0;
        std::uint32_t po_gold = 0;
        std::uint32_t po_seal = 0;
        std::uint8_t po_mining_cnt = 0;
        std::vector<NetRewardData> packages;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_gold_ore), ENG_FIELD(po_gold),
                           ENG_FIELD(po_seal), ENG_FIELD(po_mining_cnt), ENG_FIELD(packages))
    };
};

class InvadeResourceExtraction
    : public NetProxy<InvadeResourceExtractionRecords::Request, InvadeResourceExtractionRecords::Response> {
public:
    InvadeResourceExtraction() : NetProxy("InvadeResourceExtraction") {}
};

}  // namespace WebPacket
