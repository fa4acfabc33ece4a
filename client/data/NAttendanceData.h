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

    // The table's rule for one "rewardList" (step) or "bonusReward" entry of a board, which the loader and
    // the stand-in's boards both keep: the first entry of a day stays, and day 0 is no day of the board (a
    // bonus may sit on it).
    template <class Days, class Entry>
    static void AddDay(Days& days, bool step, std::uint16_t day, Entry entry) {
        if (!step || day != 0) {
            days.try_emplace(day, std::move(entry));
        }
    }
};
