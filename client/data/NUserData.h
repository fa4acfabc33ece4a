#pragma once

#include "client/data/NGuildData.h"

#include <cstdint>
#include <string>

// A player's summary with the guild it belongs to. No table fills it.
struct NUserData {
    int m_UserIndex = 0;
    std::string m_UserName;
    int m_Stemina = 0;
    std::int64_t m_Gold = 0;
    int m_Honor = 0;
    int m_Jewel = 0;
    NGuildData m_GuildData;
};
