/*
 * Sends the choice a player made in a quest conversation, located by quest, cut, step and slot
 * under the attempt's key; the reply is a bare header, so it brings no data beyond the header's
 * own.
 */
#pragma once

#include "client/net/session/NetProxy.h"

#include <cstdint>
#include <string>

namespace WebPacket {

// A talk choice made in a quest's cut-scene.
struct QuestTalkSelectRecords {
    struct Request : RequestPacketHeader {
        std::string game_key;
        std::int32_t quest_index = 0;
        // Cut, step and slot all start at 0, so a forgotten one still reads as a valid-looking
        // position.
        std::int32_t quest_talk_cut = 0;
        std::int32_t quest_talk_step = 0;
        std::int32_t quest_talk_slot = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(game_key), ENG_FIELD(quest_index),
                           ENG_FIELD(quest_talk_cut), ENG_FIELD(quest_talk_step), ENG_FIELD(quest_talk_slot))
    };
    using Response = ResponsePacketHeader;
};

class QuestTalkSelect : public NetProxy<QuestTalkSelectRecords::Request, QuestTalkSelectRecords::Response> {
public:
    QuestTalkSelect() : NetProxy("QuestTalkSelect") {}
};

}  // namespace WebPacket
