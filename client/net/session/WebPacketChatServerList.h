#pragma once

#include "client/net/session/NetProxy.h"

#include <string>
#include <vector>

namespace WebPacket {

// The community chat servers ("ChatServerList"), asked again after a chat connection is lost.
struct ChatServerListRecords {
    struct Response : ResponsePacketHeader {
        std::vector<std::string> chatServer;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(chatServer))
    };
};

class ChatServerList : public NetProxy<RequestPacketHeader, ChatServerListRecords::Response> {
public:
    ChatServerList() : NetProxy("ChatServerList") {}
};

}  // namespace WebPacket
