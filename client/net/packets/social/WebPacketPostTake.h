/*
 * Sends the sequence numbers of posts to take and receives rewards, the posts taken and fresh
 * counts, in the same fields as PostCardTake.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPostCnt.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Takes posts (and deletes letters); the answer names the posts actually taken ("PostTake").
struct PostTakeRecords {
    struct Request : RequestPacketHeader {
        std::vector<std::uint64_t> postSeqList;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(postSeqList))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetRewardData> packages;
        // Drop posts from a local list by this one, not by the request's: if 7, 8 and 9 were asked
        // for and 7 and 9 come back, 8 was not taken.
        std::vector<std::uint64_t> takeSeqList;
        std::vector<NetPostCnt> postCnt;
        std::uint16_t post_unreadcnt = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(packages), ENG_FIELD(takeSeqList),
                           ENG_FIELD(postCnt), ENG_FIELD(post_unreadcnt))
    };
};

class PostTake : public NetProxy<PostTakeRecords::Request, PostTakeRecords::Response> {
public:
    PostTake() : NetProxy("PostTake") {}
};

}  // namespace WebPacket
