#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetFriendInfo.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"
#include "client/wire/NetItemInfo.h"
#include "client/wire/NetSkillMacroData.h"
#include "client/base/TroopType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// A visited player's league troop with its equipment, for a friendly battle.
struct FriendlyMatchRecords {
    struct Request : RequestPacketHeader {
        std::string user_seq;
        std::string nickname;
        TroopType troop_type = TroopType::None;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(user_seq), ENG_FIELD(nickname),
                           ENG_FIELD(troop_type))
    };
    struct Response : ResponsePacketHeader {
        std::optional<std::vector<NetCardInfo>> CardList;
        std::optional<std::vector<std::optional<NetItemInfo>>> ItemList;
        std::optional<NetFriendInfo> friendInfo;
        NFormationType fmt = NFormationType::FormationType_None;
        std::uint8_t fmt_lv = 0;
        std::optional<NetCardInfo> master_card;
        std::vector<NetGuildSkillSimpleInfo> rivalGuildSkillInfoList;
        std::uint32_t rivalUserSkill = 0;
        std::uint32_t user_special_skill = 0;
        std::optional<NetSkillMacroData> skillmacro_info;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(CardList), ENG_FIELD(ItemList),
                           ENG_FIELD(friendInfo), ENG_FIELD(fmt), ENG_FIELD(fmt_lv), ENG_FIELD(master_card),
                           ENG_FIELD(rivalGuildSkillInfoList), ENG_FIELD(rivalUserSkill),
                           ENG_FIELD(user_special_skill), ENG_FIELD(skillmacro_info))
    };
};

class FriendlyMatch : public NetProxy<FriendlyMatchRecords::Request, FriendlyMatchRecords::Response> {
public:
    FriendlyMatch() : NetProxy("FriendlyMatch") {}
};

}  // namespace WebPacket
