/*
 * Sends the new introduction text and gets back the bare response header.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <string>

namespace WebPacket {

// Stores the player's self-introduction shown to friends ("UserEditSelfIntroduction").
struct UserEditSelfIntroductionRecords {
    struct Request : RequestPacketHeader {
        // The reply does not repeat the text, so a caller that shows it after the answer takes it
        // from the request.
        std::string selfIntroduction;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(selfIntroduction))
    };
};

class UserEditSelfIntroduction
    : public NetProxy<UserEditSelfIntroductionRecords::Request, ResponsePacketHeader> {
public:
    UserEditSelfIntroduction() : NetProxy("UserEditSelfIntroduction") {}
};

}  // namespace WebPacket
