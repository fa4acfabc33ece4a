#pragma once

#include "testing/gameserver/AchievementProgress.h"
#include "testing/gameserver/StageReward.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace testing_gameserver {

// The achievements the stand-in judges, as the achievement table lists them: each step counts one detail
// type by its method (Count adds the reported count, ConditionCount adds it for a listed condition,
// Condition closes a listed condition) up to its goal, and grants its reward row (Reward.xml beside the
// table) when claimed: straight into the account, or as posts for an achievement whose reward goes by post.
// An account's records change only by reports of the game modes' answers; the answer that changed them
// carries them in its header.
class AchievementRules {
public:
    struct Step {
        std::string detailType;
        std::string method;
        std::vector<std::uint32_t> conditions;
        std::uint32_t goal = 0;
        std::vector<StageReward> rewards{};
    };
    struct Rule {
        std::uint32_t id = 0;
        std::vector<Step> steps;
        // The reward goes to the post box ("rewardway" Post) instead of the account.
        bool byPost = false;
        // An achievement of a package (the adventure and level packages): its rewards are part of what the
        // package sells, paid only to an account that bought a product listing it.
        bool package = false;
        // A cell of the bingo board (type Event_Bingo).
        bool bingo = false;
    };
    using Progress = std::map<std::uint32_t, AchievementProgress>;

    // The active rows of an achievement table file, each step with the entries of its reward row in the
    // folder's Reward.xml and only the steps whose detail type the folder's AchievementDetail.xml holds;
    // none when a file does not read. A missing table gives no rules.
    static std::optional<AchievementRules> ReadTable(const std::string& path, std::string& error);

    void Add(Rule rule) { m_Rules.push_back(std::move(rule)); }
    const Rule* Find(std::uint32_t id) const {
        for (const Rule& rule : m_Rules) {
            if (rule.id == id) {
                return &rule;
            }
        }
        return nullptr;
    }
    bool Empty() const { return m_Rules.empty(); }
    const std::vector<Rule>& All() const { return m_Rules; }

    // The record of an achievement no event has moved yet: its first step at 0, every condition open.
    static AchievementProgress Fresh(const Rule& rule);

    // One event of the detail type (a stage cleared, a battle won): every running achievement whose current
    // step counts it moves on. The ids that changed join `changed`.
    void Report(Progress& progress, std::set<std::uint32_t>& changed, std::string_view detailType,
                std::uint32_t condition, std::uint32_t count) const;

    // The progress text of those achievements: "id:step:state:count:conditions" records separated by "|",
    // the open conditions separated by ",".
    static std::string RawText(const Progress& progress, const std::set<std::uint32_t>& ids);

private:
    std::vector<Rule> m_Rules;
};

}  // namespace testing_gameserver
