/*
 * Carries one poll of the lobby's state: the request is the shared header alone, and the answer
 * gathers sequence numbers, dates, flags and two kinds of event data into a single record. The
 * fields are named to the record macro one by one, so a new member has to be added to that list as
 * well.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetEventDisplayData.h"
#include "client/wire/NetEventInfo.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The lobby's periodic marks ("NotifyDisplay"): new posts, friends, raid, guild news, events and offers.
struct NotifyDisplayRecords {
    struct Response : ResponsePacketHeader {
        // Held by value, so an answer has a display even before it is read; EventDisplay wraps the
        // same type in an optional instead.
        NetEventDisplayData display;
        std::uint64_t post_seq = 0;
        std::uint64_t post_card_seq = 0;
        eng::DateTime friend_datetime;
        eng::DateTime relation_req_reg_date;
        eng::DateTime relation_recv_reg_date;
        std::uint64_t raid_seq = 0;
        bool is_road_trail_reward = false;
        bool is_guild_new_mark = false;
        std::vector<NetEventInfo> eventInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(display), ENG_FIELD(post_seq),
                           ENG_FIELD(post_card_seq), ENG_FIELD(friend_datetime),
                           ENG_FIELD(relation_req_reg_date), ENG_FIELD(relation_recv_reg_date),
                           ENG_FIELD(raid_seq), ENG_FIELD(is_road_trail_reward), ENG_FIELD(is_guild_new_mark),
                           ENG_FIELD(eventInfoList))
    };
};

class NotifyDisplay : public NetProxy<RequestPacketHeader, NotifyDisplayRecords::Response> {
public:
    NotifyDisplay() : NetProxy("NotifyDisplay") {}
};

}  // namespace WebPacket
