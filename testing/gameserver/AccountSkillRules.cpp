/*
 * Reads the account skill XML into a map from step number to the price and level asked on each of
 * two lines.
 */
#include "testing/gameserver/AccountSkillRules.h"

#include "testing/gameserver/TableFile.h"

namespace testing_gameserver {

std::optional<AccountSkillRules> ReadAccountSkillRules(const std::string& path, std::string& error) {
    AccountSkillRules rules;
    const bool read = table::ForEachRow(path, error, [&rules](eng::XmlTable::Node row) {
        const std::uint32_t id = table::Number(row, "id");
        if (id == 0) {
            return;
        }
        // Made even when no child below fits; a repeated id comes back to the same entry and fills
        // only its empty lines.
        AccountSkillRow& steps = rules[id];
        for (eng::XmlTable::Node info : row) {
            const std::uint32_t line = table::Number(info, "skillType");
            // The first step of a line in a row holds, as the client's table keeps it.
            if (info.Name() != "skillInfo" || line >= steps.size() || steps[line]) {
                continue;
            }
            steps[line] = AccountSkillStep{table::Number(info, "ActivePrice"), table::Number(info, "RequestLevel")};
        }
    });
    // Rows gathered before a failure are dropped, so callers get no partial table.
    if (!read) {
        return std::nullopt;
    }
    return rules;
}

}  // namespace testing_gameserver
