#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The period state of a timed hero or item: Enable values mark running periods, Disable values ended ones.
ENG_ENUM(NItemExpireType, std::int32_t,
         (None)(PeriodEnable)(PeriodDisable)(AttendenceNotUse)(AttendenceEnable)(AttendenceDisable))

// The state a timed hero or item is in, derived from its record's kind of period.
enum class NPeriodType : std::int32_t { P_NONE = 0, P_Progress = 1, P_END = 2 };

// Enable kinds run, Disable kinds are over; no period, or an attendance period not yet started, is none.
constexpr NPeriodType PeriodTypeOf(NItemExpireType type) {
    switch (type) {
        case NItemExpireType::PeriodEnable:
        case NItemExpireType::AttendenceEnable:
            return NPeriodType::P_Progress;
        case NItemExpireType::PeriodDisable:
        case NItemExpireType::AttendenceDisable:
            return NPeriodType::P_END;
        default:
            return NPeriodType::P_NONE;
    }
}
