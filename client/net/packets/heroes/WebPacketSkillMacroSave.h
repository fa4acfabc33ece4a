#pragma once

#include "client/net/session/NetProxy.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NetSkillMacroInfo.h"
#include "client/base/TroopType.h"

#include <vector>

namespace WebPacket {

// The skill macro of one troop ("SkillMacroSave"); the answer carries only the result code.
struct SkillMacroSaveRecords {
    struct Request : RequestPacketHeader {
        TroopType troopType = TroopType::None;
        NTroopsNo troopsNo = NTroopsNo::TroopsNo_None;
        std::vector<NetSkillMacroInfo> skillmacro_info_list;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(troopType), ENG_FIELD(troopsNo),
                           ENG_FIELD(skillmacro_info_list))
    };
};

class SkillMacroSave : public NetProxy<SkillMacroSaveRecords::Request, ResponsePacketHeader> {
public:
    SkillMacroSave() : NetProxy("SkillMacroSave") {}
};

}  // namespace WebPacket
