/*
 * Collects the guild skill table's rows into a map by id, returned only when the whole read
 * succeeds.
 */
#include "testing/gameserver/GuildSkillRules.h"

#include "testing/gameserver/TableFile.h"

namespace testing_gameserver {

std::optional<GuildSkillRules> ReadGuildSkillRules(const std::string& path, std::string& error) {
    GuildSkillRules rules;
    const bool read = table::ForEachRow(path, error, [&rules](eng::XmlTable::Node row) {
        const std::uint32_t id = table::Number(row, "id");
        // A parentId of 0 means no parent, so no rule is kept under 0.
        if (id == 0) {
            return;
        }
        // When an id repeats, the later row wins.
        rules[id] = GuildSkillRule{table::Number(row, "labEnhance"), table::Number(row, "parentId"),
                                   table::Number(row, "parentEnhance")};
    });
    if (!read) {
        return std::nullopt;
    }
    return rules;
}

}  // namespace testing_gameserver
