#pragma once

#include "client/wire/NetAchievement.h"
#include "client/wire/WebResultCode.h"
#include "engine/codec/Record.h"

#include <functional>
#include <optional>
#include <vector>

// The head of every reply record: the result code and the achievement changes, when any.
struct ResponsePacketHeader {
    WebResultCode ret_code = WebResultCode::OK;
    std::optional<NetAchievement> achievement;
    ENG_RECORD(ResponsePacketHeader, ENG_FIELD(ret_code), ENG_FIELD(achievement))

    // Where the achievement store takes the changes (removed ids, then the progress text); the store sets it
    // while it exists, and nothing is applied without one.
    using AchievementSink = std::function<void(const std::vector<std::uint32_t>&, const std::string&)>;
    static inline AchievementSink sm_AchievementSink;

    void UpdateAchievement() const {
        if (achievement && sm_AchievementSink) {
            sm_AchievementSink(achievement->deleteList, achievement->updateRawData);
        }
    }
};
