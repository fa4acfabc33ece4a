/*
 * Sends the sequence numbers of the letters to mark and gets back the bare response header.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// Marks letters read ("PostRead").
struct PostReadRecords {
    struct Request : RequestPacketHeader {
        // The reply carries no unread count, unlike PostTake's, nor this list.
        std::vector<std::uint64_t> readPostList;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(readPostList))
    };
};

class PostRead : public NetProxy<PostReadRecords::Request, ResponsePacketHeader> {
public:
    PostRead() : NetProxy("PostRead") {}
};

}  // namespace WebPacket
