/*
 * Opens a single post per request, where PostTake accepts a list, and receives the rewards and the
 * refreshed post counts.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPostCnt.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Opens a lottery post, at random or with the chosen entry ("PostTakeLottery").
struct PostTakeLotteryRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t postSeq = 0;
        // Carries the chosen entry and stays 0 unless the caller sets it. The reply has no index
        // of its own, so the outcome is read from packages.
        std::uint32_t selectIndex = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(postSeq), ENG_FIELD(selectIndex))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetRewardData> packages;
        std::vector<NetPostCnt> postCnt;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(packages), ENG_FIELD(postCnt))
    };
};

class PostTakeLottery : public NetProxy<PostTakeLotteryRecords::Request, PostTakeLotteryRecords::Response> {
public:
    PostTakeLottery() : NetProxy("PostTakeLottery") {}
};

}  // namespace WebPacket
