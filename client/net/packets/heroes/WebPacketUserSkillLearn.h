#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>

namespace WebPacket {

// The next step of an account skill line ("UserSkillLearn"), paid in trophies or not; the answer holds the
// trophies left.
struct UserSkillLearnRecords {
    struct Request : RequestPacketHeader {
        bool isTrophy = false;
        bool isSpecial = false;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(isTrophy), ENG_FIELD(isSpecial))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t after_trophy = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_trophy))
    };
};

class UserSkillLearn : public NetProxy<UserSkillLearnRecords::Request, UserSkillLearnRecords::Response> {
public:
    UserSkillLearn() : NetProxy("UserSkillLearn") {}
};

}  // namespace WebPacket
