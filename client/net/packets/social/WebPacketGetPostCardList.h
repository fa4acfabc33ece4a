/*
 * Requests hero-card posts past a given sequence number and receives the posts, their counts and a
 * new-post flag in one answer.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPostCnt.h"
#include "client/wire/NetPostInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The hero-card posts after `lastPostSeq` ("GetPostCardList").
struct GetPostCardListRecords {
    struct Request : RequestPacketHeader {
        // An exclusive lower bound: with 500 the request asks for posts after 500, not for 500
        // itself. A new request starts at 0.
        std::uint64_t lastPostSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(lastPostSeq))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetPostInfo> postList;
        std::vector<NetPostCnt> postCnt;
        bool haveNewPost = false;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(postList), ENG_FIELD(postCnt),
                           ENG_FIELD(haveNewPost))
    };
};

class GetPostCardList : public NetProxy<GetPostCardListRecords::Request, GetPostCardListRecords::Response> {
public:
    GetPostCardList() : NetProxy("GetPostCardList") {}
};

}  // namespace WebPacket
