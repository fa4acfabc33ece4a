#pragma once

#include "client/net/session/NetProxy.h"

#include <string>
#include <vector>

namespace WebPacket {

// The guild chat servers ("ChatGuildServerList"), asked again after a lost connection or a new guild.
struct ChatGuildServerListRecords {
    struct Response : ResponsePacketHeader {
        std::vector<std::string> chatGuildServer;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(chatGuildServer))
    };
};

class ChatGuildServerList : public NetProxy<RequestPacketHeader, ChatGuildServerListRecords::Response> {
public:
    ChatGuildServerList() : NetProxy("ChatGuildServerList") {}
};

}  // namespace WebPacket
