#pragma once

#include "testing/gameserver/StageReward.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testing_gameserver {

// What a tutorial's clear grants, as the stand-in reads it from a table folder (TutoData.xml with the
// Reward.xml rows it names). A tutorial without a reward row grants nothing.
struct TutorialRules {
    std::map<std::int32_t, std::vector<StageReward>> rewards;

    const std::vector<StageReward>* RewardOf(std::int32_t tutorialIndex) const {
        const auto found = rewards.find(tutorialIndex);
        return found == rewards.end() ? nullptr : &found->second;
    }
    // None, with the reason in error, when a file does not read; a missing file has no rows.
    static std::optional<TutorialRules> Read(const std::string& folder, std::string& error);
};

}  // namespace testing_gameserver
