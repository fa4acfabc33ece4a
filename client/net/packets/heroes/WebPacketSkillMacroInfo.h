#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetSkillMacroData.h"

#include <optional>
#include <vector>

namespace WebPacket {

// Every skill macro of the player ("SkillMacroInfo"), one record per troop; the request carries only the
// header.
struct SkillMacroInfoRecords {
    using Request = RequestPacketHeader;
    struct Response : ResponsePacketHeader {
        std::optional<std::vector<NetSkillMacroData>> skillmacro_info_list;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(skillmacro_info_list))
    };
};

class SkillMacroInfo : public NetProxy<SkillMacroInfoRecords::Request, SkillMacroInfoRecords::Response> {
public:
    SkillMacroInfo() : NetProxy("SkillMacroInfo") {}
};

}  // namespace WebPacket
