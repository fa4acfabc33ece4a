/*
 * Turns the rows of an amplify table file into one set of chances per level, and looks them up by
 * level; a table that does not read gives no rules at all.
 */
#include "testing/gameserver/AmplifyRules.h"

#include "testing/gameserver/TableFile.h"

namespace testing_gameserver {

std::optional<AmplifyRules> AmplifyRules::ReadTable(const std::string& path, std::string& error) {
    AmplifyRules rules;
    const bool read = table::ForEachRow(path, error, [&rules](eng::XmlTable::Node row) {
        const std::uint32_t level = table::Number(row, "amplifyId");
        // Level 0 is never stored here, so after a read Find(0) gives null.
        if (level == 0) {
            return;
        }
        Step step;
        step.success = table::Real(row, "successRate", 0.0f);
        step.fail = table::Real(row, "failRate", 0.0f);
        step.down = table::Real(row, "downRate", 0.0f);
        step.reset = table::Real(row, "resetRate", 0.0f);
        step.destroy = table::Real(row, "destroyRate", 0.0f);
        step.protectTicket = table::Number(row, "protectTicket");
        // The first row of a level counts, as the client reads it.
        if (!rules.Find(level)) {
            rules.Add(level, step);
        }
    });
    if (!read) {
        return std::nullopt;
    }
    return rules;
}

const AmplifyRules::Step* AmplifyRules::Find(std::uint32_t level) const {
    auto found = m_Steps.find(level);
    // The step stays owned by the map: the pointer holds as long as these rules do.
    return found == m_Steps.end() ? nullptr : &found->second;
}

}  // namespace testing_gameserver
