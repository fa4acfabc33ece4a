/*
 * Requests ordinary posts past a given sequence number; the fields match GetPostCardList's, and
 * the command name decides which kind of post comes back.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPostCnt.h"
#include "client/wire/NetPostInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The ordinary posts after `lastPostSeq`, a page at a time ("GetPostList").
struct GetPostListRecords {
    struct Request : RequestPacketHeader {
        // Works as the page cursor: if a page ended at post 500, passing 500 asks for what follows
        // it. A new request starts at 0.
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

class GetPostList : public NetProxy<GetPostListRecords::Request, GetPostListRecords::Response> {
public:
    GetPostList() : NetProxy("GetPostList") {}
};

}  // namespace WebPacket
