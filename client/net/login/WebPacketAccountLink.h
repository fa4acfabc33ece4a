#pragma once

#include "client/net/login/WebPacketAccountRestore.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// Links a second platform to the account ("AccountLink"); its request is the restore's. When the credential
// already belongs to an account, the reply names it.
struct AccountLinkRecords {
    using Request = AccountRestoreRecords::Request;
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
