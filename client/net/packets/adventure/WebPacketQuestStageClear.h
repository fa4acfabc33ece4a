/*
 * Reports the end of a quest stage under its game key, with the outcome, the surviving deck and
 * the chosen reward, and receives the result along with two reward lists and a first-time flag.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetGameResultInfo.h"
#include "client/wire/NetItemInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// A quest stage's end, with the reward chosen.
struct QuestStageClearRecords {
    struct Request : RequestPacketHeader {
        std::string game_key;
        std::uint8_t success = 0;
        std::vector<std::uint64_t> lives_deck;
        // Zero is both the default and a possible index, so an unset choice looks the same as
        // choosing index 0.
        std::int16_t sel_reward_index = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(game_key), ENG_FIELD(success),
                           ENG_FIELD(lives_deck), ENG_FIELD(sel_reward_index))
    };
    struct Response : ResponsePacketHeader {
        std::optional<NetGameResultInfo> game_result;
        // Go by the element type, not the name: this list holds card records and the next one
        // holds item records.
        std::vector<NetCardInfo> talk_reward_item_list;
        std::vector<NetItemInfo> talk_reward_card_list;
        bool isFirst = false;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_result),
                           ENG_FIELD(talk_reward_item_list), ENG_FIELD(talk_reward_card_list),
                           ENG_FIELD(isFirst))
    };
};

class QuestStageClear : public NetProxy<QuestStageClearRecords::Request, QuestStageClearRecords::Response> {
public:
    QuestStageClear() : NetProxy("QuestStageClear") {}
};

}  // namespace WebPacket
