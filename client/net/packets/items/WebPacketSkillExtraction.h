#pragma once

#include <cstdint>
#include <optional>
#include <vector>
#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"
#include "client/wire/NetUseMaterial.h"

namespace WebPacket {

// Skill stones extracted from a hero, paid with tickets or in rubies ("SkillExtraction"). The crystal key
// and the ruby flag are left out of the body when unset.
struct SkillExtractionRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t base_card_seq = 0;
        std::optional<std::uint64_t> devil_item_seq;
        std::optional<bool> use_ruby_flag;
        std::vector<NetUseMaterial> use_material;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(base_card_seq), ENG_FIELD(devil_item_seq),
                           ENG_FIELD(use_ruby_flag), ENG_FIELD(use_material))
    };
    struct Response : ResponsePacketHeader {
        std::vector<NetRewardData> package;
        std::uint32_t after_ruby = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(package), ENG_FIELD(after_ruby))
    };
};

class SkillExtraction : public NetProxy<SkillExtractionRecords::Request, SkillExtractionRecords::Response> {
public:
    SkillExtraction() : NetProxy("SkillExtraction") {}
};

}  // namespace WebPacket
