#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetPlatformAuthInfo.h"

#include <optional>
#include <string>

namespace WebPacket {

// Brings back an account that was left ("AccountRestore"); the reply carries only the result code. The link
// request has the same form. The version goes in the header; the push token is never sent with it.
struct AccountRestoreRecords {
    struct Request : RequestPacketHeader {
        std::optional<std::string> push_token;
        std::string social_id;
        std::optional<NetPlatformAuthInfo> platformAuth;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(push_token), ENG_FIELD(social_id),
                           ENG_FIELD(platformAuth))
    };
};

class AccountRestore : public NetProxy<AccountRestoreRecords::Request, ResponsePacketHeader> {
public:
    AccountRestore() : NetProxy("AccountRestore") {}
};

}  // namespace WebPacket
