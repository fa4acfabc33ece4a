#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

struct NRewardData;

// One attendance board: its kind, conditions and name, the reward of each day and the bonus rewards.
struct NAttendanceData {
    ENG_ENUM_IN_CLASS(
        NAttendanceType, std::int32_t,
        (Default)(DailyRuby)(DailyGold)(PackageDay7Event)(PackageDay7)(Day7Event)(DailyExpGoldBuff)(DailyAdApBuff))

    // The reward of one day.
    struct NAttendanceStepData {
        std::uint16_t m_Day = 0;
        std::shared_ptr<const NRewardData> m_RewardData;
    };
    // A bonus reward on one day; the same two fields.
    using NAttendanceBonusData = NAttendanceStepData;

    std::uint32_t m_DataIndex = 0;
    NAttendanceType m_AttendanceType = NAttendanceType::Default;
    std::uint8_t m_Condition = 0;
    std::uint8_t m_CheckType = 0;
    std::string m_NameNs;
    std::map<std::uint16_t, NAttendanceStepData> m_Step;
    std::map<std::uint16_t, NAttendanceBonusData> m_Bonus;
};
