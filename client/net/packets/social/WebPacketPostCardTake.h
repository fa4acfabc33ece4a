/*
 * Sends the sequence numbers of hero-card posts to take and receives the rewards, the posts taken
 * and the refreshed counts, so the caller can update its post box from the answer.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPostCnt.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Takes hero-card posts into the hero collection ("PostCardTake").
struct PostCardTakeRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> postSeqList;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(postSeqList))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetRewardData> packages;
        // Separate from the request's postSeqList, so the answer can name fewer posts than were
        // asked for.
        std::vector<std::uint64_t> takeSeqList;
        std::vector<NetPostCnt> postCnt;
        std::uint16_t post_unreadcnt = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(packages), ENG_FIELD(takeSeqList),
                           ENG_FIELD(postCnt), ENG_FIELD(post_unreadcnt))
    };
};

class PostCardTake : public NetProxy<PostCardTakeRecords::Request, PostCardTakeRecords::Response> {
public:
    PostCardTake() : NetProxy("PostCardTake") {}
};

}  // namespace WebPacket
