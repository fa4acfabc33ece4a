#pragma once

#include "client/base/TroopType.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetFriendInfo.h"
#include "client/wire/NetItemInfo.h"
#include "client/wire/RequestPacketHeader.h"
#include "client/wire/ResponsePacketHeader.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// Another player's record and one of their troops, for a visit to that player's lobby.
struct VisitRecords {
    struct Request : RequestPacketHeader {
        std::string user_seq;
        std::string nickname;
        TroopType troop_type = TroopType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(user_seq), ENG_FIELD(nickname),
                           ENG_FIELD(troop_type))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t user_exp = 0;
        std::uint32_t card_index = 0;
        std::vector<NetCardInfo> CardList;
        std::vector<std::optional<NetItemInfo>> ItemList;
        // Empty, not missing, when the answer leaves it out; null keeps the player visited before.
        std::optional<NetFriendInfo> friendInfo = NetFriendInfo();
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(user_exp), ENG_FIELD(card_index),
                           ENG_FIELD(CardList), ENG_FIELD(ItemList), ENG_FIELD(friendInfo))
    };
};

}  // namespace WebPacket
