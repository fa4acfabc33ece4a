#pragma once

#include <cstdint>
#include <string>

namespace testing_gameserver {

// The few figures of an account that a played run compares between the client and the server: the account
// level, the main wealth, the heroes held and the best stars of the cleared adventure stages, summed.
struct AccountSummary {
    std::int64_t level = 0;
    std::int64_t gold = 0;
    std::int64_t rubies = 0;
    std::int64_t crystals = 0;
    std::int64_t heroes = 0;
    std::int64_t stars = 0;

    bool operator==(const AccountSummary&) const = default;

    // "level L, gold G, rubies R, crystals C, heroes H, stars S"
    std::string Text() const {
        return "level " + std::to_string(level) + ", gold " + std::to_string(gold) + ", rubies " +
               std::to_string(rubies) + ", crystals " + std::to_string(crystals) + ", heroes " +
               std::to_string(heroes) + ", stars " + std::to_string(stars);
    }

    // The figures that differ from the other's, "gold 5 against 6, stars 3 against 4"; empty when none.
    std::string Differences(const AccountSummary& other) const {
        std::string text;
        const auto add = [&text](const char* name, std::int64_t mine, std::int64_t theirs) {
            if (mine != theirs) {
                text += (text.empty() ? "" : ", ") + std::string(name) + " " + std::to_string(mine) +
                        " against " + std::to_string(theirs);
            }
        };
        add("level", level, other.level);
        add("gold", gold, other.gold);
        add("rubies", rubies, other.rubies);
        add("crystals", crystals, other.crystals);
        add("heroes", heroes, other.heroes);
        add("stars", stars, other.stars);
        return text;
    }
};

}  // namespace testing_gameserver
