#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// What a guild research skill asks before it is researched, as the stand-in reads it from the guild skill
// table (GuildSkill.xml), so that both hosts judge a research by the same rows whether or not the client's
// table manager is there: the skill laboratory's level and the parent skill with its level (parent 0: none).
struct GuildSkillRule {
    std::uint32_t labEnhance = 0;
    std::uint32_t parentId = 0;
    std::uint32_t parentEnhance = 0;
};
using GuildSkillRules = std::map<std::uint32_t, GuildSkillRule>;

// The rows by skill id; none, with the reason in error, when the file does not read. A missing file has no
// rows (every research is then refused).
std::optional<GuildSkillRules> ReadGuildSkillRules(const std::string& path, std::string& error);

}  // namespace testing_gameserver
