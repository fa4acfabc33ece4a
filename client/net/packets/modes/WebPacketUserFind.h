#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/PlatformCode.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// Another account's sign-in id by its user number, for the developer login ("UserFind").
struct UserFindRecords {
    struct Request : RequestPacketHeader {
        PlatformCode platform_type = PlatformCode::None;
        std::uint64_t user_seq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(platform_type), ENG_FIELD(user_seq))
    };
    struct Response : ResponsePacketHeader {
        std::string user_id;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(user_id))
    };
};

class UserFind : public NetProxy<UserFindRecords::Request, UserFindRecords::Response> {
public:
    UserFind() : NetProxy("UserFind") {}
};

}  // namespace WebPacket
