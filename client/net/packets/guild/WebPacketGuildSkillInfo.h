#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetGuildSkillInfo.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The guild's skills ("GuildSkillInfo"); skillSeq names the skill whose research the client believes has
// finished, 0 for none.
struct GuildSkillInfoRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t skillSeq = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(skillSeq))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetGuildSkillInfo> guildSkillInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(guildSkillInfoList))
    };
};

class GuildSkillInfo : public NetProxy<GuildSkillInfoRecords::Request, GuildSkillInfoRecords::Response> {
public:
    GuildSkillInfo() : NetProxy("GuildSkillInfo") {}
};

}  // namespace WebPacket
