#pragma once

#include "client/net/NetPlatformAuthInfo.h"
#include "client/net/NetProxy.h"

#include <cstdint>
#include <optional>
#include <string>

namespace WebPacket {

// Links a second platform to the account ("AccountLink"). When the credential already belongs to an
// account, the reply names it.
struct AccountLinkRecords {
    struct Request : RequestPacketHeader {
        std::optional<std::string> push_token;
        std::string social_id;
        std::optional<NetPlatformAuthInfo> platformAuth;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(push_token), ENG_FIELD(social_id),
                           ENG_FIELD(platformAuth))
    };
    struct Response : ResponsePacketHeader {
        std::string nick_name;
        std::uint32_t user_level = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(nick_name), ENG_FIELD(user_level))
    };
};

class AccountLink : public NetProxy<AccountLinkRecords::Request, AccountLinkRecords::Response> {
public:
    AccountLink() : NetProxy("AccountLink") {}
};

}  // namespace WebPacket
