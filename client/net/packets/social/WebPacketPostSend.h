/*
 * Sends the letter's text with the friend's number and nickname, and gets back the bare response
 * header.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// Sends a letter to a friend ("PostSend").
struct PostSendRecords {
    struct Request : RequestPacketHeader {
        // Text, as in FriendSendHonor, whereas FriendDelete takes the friend's number as a 64-bit
        // integer.
        std::string friend_seq;
        std::string friend_nick_name;
        std::string post_text;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(friend_seq), ENG_FIELD(friend_nick_name),
                           ENG_FIELD(post_text))
    };
};

class PostSend : public NetProxy<PostSendRecords::Request, ResponsePacketHeader> {
public:
    PostSend() : NetProxy("PostSend") {}
};

}  // namespace WebPacket
