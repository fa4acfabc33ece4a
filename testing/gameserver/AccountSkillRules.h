#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace testing_gameserver {

// What one step of an account skill line asks, as the stand-in reads it from the account skill table
// (AccountSkill.xml): the trophies a paid learn takes and the account level a free learn waits for.
struct AccountSkillStep {
    std::uint32_t price = 0;
    std::uint32_t requestLevel = 0;
};
// A row of the table: the step of that number on the ordinary line (0) and on the special line (1), each
// where the row has one.
using AccountSkillRow = std::array<std::optional<AccountSkillStep>, 2>;
using AccountSkillRules = std::map<std::uint32_t, AccountSkillRow>;

// The rows by step number; none, with the reason in error, when the file does not read. A missing file has
// no rows (the stand-in then keeps its one price for every step).
std::optional<AccountSkillRules> ReadAccountSkillRules(const std::string& path, std::string& error);

}  // namespace testing_gameserver
