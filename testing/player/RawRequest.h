#pragma once

#include "client/net/session/NetProxy.h"

#include <string>

namespace testing_player {

// A request sent as a script typed it: the session's key and version, then the script's own members. Its
// answer is read only for the result code, which the session judges as any request's.
class RawRequest : public NetProxy<RequestPacketHeader, ResponsePacketHeader> {
public:
    // `members` is one JSON object's text, checked when the script line was read.
    RawRequest(std::string packet, std::string members)
        : NetProxy(std::move(packet)), m_Members(std::move(members)) {}

    // The body as posted (before enciphering).
    std::string EncodeRequest() const override;

private:
    std::string m_Members;
};

}  // namespace testing_player
