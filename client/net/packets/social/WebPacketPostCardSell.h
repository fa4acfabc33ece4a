#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPostCnt.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Sells hero-card posts for gold; the answer gives the gold after the sale ("PostCardSell").
struct PostCardSellRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> postSeqList;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(postSeqList))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t total_gold = 0;
        std::vector<NetPostCnt> postCnt;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(total_gold), ENG_FIELD(postCnt))
    };
};

class PostCardSell : public NetProxy<PostCardSellRecords::Request, PostCardSellRecords::Response> {
public:
    PostCardSell() : NetProxy("PostCardSell") {}
};

}  // namespace WebPacket
