#pragma once

#include "testing/gameserver/StageReward.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testing_gameserver {

// The tutorials and what a tutorial's clear grants, as the stand-in reads them from a table folder
// (TutoData.xml with the Reward.xml rows it names). A tutorial without a reward row grants nothing.
struct TutorialRules {
    std::map<std::int32_t, std::vector<StageReward>> rewards;
    // Every tutorial of the table; none read: the stand-in knows no table and takes any positive index.
    std::set<std::int32_t> tutorials;

    bool Knows(std::int32_t tutorialIndex) const {
        return tutorialIndex > 0 && (tutorials.empty() || tutorials.contains(tutorialIndex));
    }

    const std::vector<StageReward>* RewardOf(std::int32_t tutorialIndex) const {
        const auto found = rewards.find(tutorialIndex);
        return found == rewards.end() ? nullptr : &found->second;
    }
    // None, with the reason in error, when a file does not read; a missing file has no rows.
    static std::optional<TutorialRules> Read(const std::string& folder, std::string& error);
};

}  // namespace testing_gameserver
