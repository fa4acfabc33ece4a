/*
 * Names a hero, one of its skills and the materials to spend, and brings back the skill's level
 * with the gold, ruby and enhance point figures.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// One level of one of a hero's skills, paid with skill stones ("SkillEnhance").
struct SkillEnhanceRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t base_card_seq = 0;
        std::uint32_t base_skill_index = 0;
        // Starts at 0, as does the field of the same name in the reply; the two are separate
        // members, and setting one does not touch the other.
        std::uint64_t devil_item_seq = 0;
        std::vector<NetUseMaterial> use_material;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(base_card_seq),
                           ENG_FIELD(base_skill_index), ENG_FIELD(devil_item_seq), ENG_FIELD(use_material))
    };
    struct Response : ResponsePacketHeader {
        std::uint32_t after_gold = 0;
        std::uint32_t after_ruby = 0;
        // The reply's own fields give a level but neither the hero nor the skill, so a handler has
        // to keep base_card_seq and base_skill_index from the request.
        std::uint32_t after_skill_level = 0;
        std::uint64_t devil_item_seq = 0;
        std::uint32_t after_enhance_point = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(after_gold), ENG_FIELD(after_ruby),
                           ENG_FIELD(after_skill_level), ENG_FIELD(devil_item_seq),
                           ENG_FIELD(after_enhance_point))
    };
};

class SkillEnhance : public NetProxy<SkillEnhanceRecords::Request, SkillEnhanceRecords::Response> {
public:
    SkillEnhance() : NetProxy("SkillEnhance") {}
};

}  // namespace WebPacket
