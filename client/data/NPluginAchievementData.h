#pragma once

#include "client/data/NPlatform.h"
#include "engine/codec/Record.h"

#include <string>
#include <string_view>

// An achievement of a platform's game service, by its id there.
struct NPluginAchievementData {
    std::string m_AchievementID;
    NPlatform m_Platform = NPlatform::None;
    std::string m_AchievementTitle;

    static NPlatform StrToPlatform(std::string_view text);

    ENG_RECORD(NPluginAchievementData, ENG_FIELD(m_AchievementID), ENG_FIELD(m_Platform),
               ENG_FIELD(m_AchievementTitle))
};
