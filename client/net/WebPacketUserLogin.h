#pragma once

#include "client/net/NetProxy.h"
#include "client/net/NetUserInfo.h"

#include <string>

namespace WebPacket {

// The login family ("UserLogin"): the user id out; the session key and the account record back.
struct UserLoginRecords {
    struct Request : RequestPacketHeader {
        std::string social_id;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(social_id))
    };
    struct Response : ResponsePacketHeader {
        std::string session_key;
        NetUserInfo user_info;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(session_key), ENG_FIELD(user_info))
    };
};

class UserLogin : public NetProxy<UserLoginRecords::Request, UserLoginRecords::Response> {
public:
    UserLogin() : NetProxy("UserLogin") {}
};

}  // namespace WebPacket
