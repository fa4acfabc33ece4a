/*
 * Carries a batch of heroes out and one list of rewards back through a NetProxy.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The heroes decomposed into rewards ("CardDeCombine").
struct CardDeCombineRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> cardSeqList;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(cardSeqList))
    };
    // The reply does not repeat the hero numbers; to know which heroes were given up, the handler
    // has to look at the request.
    struct Response : ResponsePacketHeader {
        std::vector<NetRewardData> packages;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(packages))
    };
};

class CardDeCombine : public NetProxy<CardDeCombineRecords::Request, CardDeCombineRecords::Response> {
public:
    CardDeCombine() : NetProxy("CardDeCombine") {}
};

}  // namespace WebPacket
