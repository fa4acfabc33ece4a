#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NFriendState.h"
#include "client/wire/NetFriendInfo.h"

#include <vector>

namespace WebPacket {

// Players the server recommends as friends ("FriendRecommendList").
struct FriendRecommendListRecords {
    struct Request : RequestPacketHeader {
        // Never set: at its default it is not sent.
        NFriendState request_state = NFriendState::RecvRequest;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(request_state))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetFriendInfo> friend_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(friend_list))
    };
};

class FriendRecommendList
    : public NetProxy<FriendRecommendListRecords::Request, FriendRecommendListRecords::Response> {
public:
    FriendRecommendList() : NetProxy("FriendRecommendList") {}
};

}  // namespace WebPacket
