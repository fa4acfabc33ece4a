/*
 * Fetches the quests of one page: the request carries the page number and the reply a list of
 * NetQuestInfo.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetQuestInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// One quest page's quests as the server holds them.
struct QuestPageRecords {
    struct Request : RequestPacketHeader {
        std::int32_t quest_page = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(quest_page))
    };
    struct Response : ResponsePacketHeader {
        // A page without quests is an empty list here, not an absent one as an optional would
        // express.
        std::vector<NetQuestInfo> quest_info_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(quest_info_list))
    };
};

class QuestPage : public NetProxy<QuestPageRecords::Request, QuestPageRecords::Response> {
public:
    QuestPage() : NetProxy("QuestPage") {}
};

}  // namespace WebPacket
