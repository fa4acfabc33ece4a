/*
 * Carries one nickname to the server; the reply is the plain response header, so no name comes
 * back to compare with the one sent.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <string>

namespace WebPacket {

// Registers the account's nickname ("UserNickRegist").
struct UserNickRegistRecords {
    struct Request : RequestPacketHeader {
        std::string nick_name;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(nick_name))
    };
};

class UserNickRegist : public NetProxy<UserNickRegistRecords::Request, ResponsePacketHeader> {
public:
    UserNickRegist() : NetProxy("UserNickRegist") {}
};

}  // namespace WebPacket
