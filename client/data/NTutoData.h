#pragma once

#include <memory>
#include <string>
#include <vector>

struct NRewardData;

// One row of the tutorial table: its name key, its reward and its ordered steps.
struct NTutoData {
    struct NTutoStep {
        std::string m_GuiPath;
    };

    int m_TutoIndex = 0;
    std::string m_TutoNameNs;
    // Null when the row names no reward, or one the reward table does not hold.
    std::shared_ptr<const NRewardData> m_TutoReward;
    std::vector<NTutoStep> m_TutoStepList;

    // The localised name; empty for an empty name.
    std::string GetTutoNameNS() const;
};
