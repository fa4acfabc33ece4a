#pragma once

#include "client/social/AchievementParser.h"

#include <memory>
#include <optional>

struct NAchieveData;

// The achievement store.
class NAchieveInven {
public:
    // One achievement as the store holds it: its row and the server's progress record, when there is one.
    struct AchieveInstance {
        std::shared_ptr<const NAchieveData> m_Data;
        std::optional<AchievementParser::Achievement::Unit> Unit;

        // The number of conditions still open; 0 without a record.
        int ListCount() const { return Unit ? static_cast<int>(Unit->conditionList.size()) : 0; }
    };
};
