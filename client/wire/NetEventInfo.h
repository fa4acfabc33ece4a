#pragma once

#include "client/wire/NEventType.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <array>
#include <cstddef>
#include <cstdint>

// One timed event; the meaning of its data values depends on its kind.
struct NetEventInfo {
    NEventType eventType = NEventType::None;
    std::uint32_t eventNum = 0;
    eng::DateTime beginDate;
    eng::DateTime resetDate;
    eng::DateTime endDate;
    std::uint8_t beginHour = 0;
    std::uint8_t endHour = 0;
    std::uint32_t rewardId = 0;
    std::int32_t Data1 = 0;
    std::int32_t Data2 = 0;
    std::int32_t Data3 = 0;
    std::int32_t Data4 = 0;
    std::int32_t Data5 = 0;
    std::int32_t Data6 = 0;
    std::int32_t Data7 = 0;
    std::int32_t Data8 = 0;
    std::int32_t Data9 = 0;
    std::int32_t Data10 = 0;
    std::int32_t Data11 = 0;
    std::int32_t Data12 = 0;
    std::int32_t Data13 = 0;
    std::int32_t Data14 = 0;
    std::int32_t Data15 = 0;
    std::int32_t Data16 = 0;
    std::int32_t Data17 = 0;
    std::int32_t Data18 = 0;
    std::int32_t Data19 = 0;
    std::int32_t Data20 = 0;
    std::int32_t Data21 = 0;
    std::int32_t Data22 = 0;
    std::int32_t Data23 = 0;
    std::int32_t Data24 = 0;
    std::int32_t Data25 = 0;
    std::int32_t Data26 = 0;
    std::int32_t Data27 = 0;
    std::int32_t Data28 = 0;
    std::int32_t Data29 = 0;
    std::int32_t Data30 = 0;
    std::int32_t UserData1 = 0;
    std::int32_t UserData2 = 0;
    std::int32_t UserData3 = 0;
    std::int32_t UserData4 = 0;
    std::int32_t UserData5 = 0;
    std::int32_t UserData6 = 0;
    std::int32_t UserData7 = 0;
    std::int32_t UserData8 = 0;
    std::int32_t UserData9 = 0;
    std::int32_t UserData10 = 0;
    std::int32_t UserData11 = 0;
    std::int32_t UserData12 = 0;
    std::int32_t UserData13 = 0;
    std::int32_t UserData14 = 0;
    std::int32_t UserData15 = 0;
    std::int32_t UserData16 = 0;
    std::int32_t UserData17 = 0;
    std::int32_t UserData18 = 0;
    std::int32_t UserData19 = 0;
    std::int32_t UserData20 = 0;

    // The thirty parameters and twenty progress values by number (1-based), so per-step fields are read
    // by arithmetic; a number out of range reads 0, so a bad step never reads past the record.
    std::int32_t DataAt(int n) const {
        const std::array<std::int32_t, 30> data = {
            Data1,  Data2,  Data3,  Data4,  Data5,  Data6,  Data7,  Data8,  Data9,  Data10,
            Data11, Data12, Data13, Data14, Data15, Data16, Data17, Data18, Data19, Data20,
            Data21, Data22, Data23, Data24, Data25, Data26, Data27, Data28, Data29, Data30};
        return n >= 1 && n <= 30 ? data[static_cast<std::size_t>(n - 1)] : 0;
    }
    std::int32_t UserDataAt(int n) const {
        const std::array<std::int32_t, 20> data = {
            UserData1,  UserData2,  UserData3,  UserData4,  UserData5,  UserData6,  UserData7,
            UserData8,  UserData9,  UserData10, UserData11, UserData12, UserData13, UserData14,
            UserData15, UserData16, UserData17, UserData18, UserData19, UserData20};
        return n >= 1 && n <= 20 ? data[static_cast<std::size_t>(n - 1)] : 0;
    }

    ENG_RECORD(NetEventInfo, ENG_FIELD(eventType), ENG_FIELD(eventNum), ENG_FIELD(beginDate),
               ENG_FIELD(resetDate), ENG_FIELD(endDate), ENG_FIELD(beginHour), ENG_FIELD(endHour),
               ENG_FIELD(rewardId), ENG_FIELD(Data1), ENG_FIELD(Data2), ENG_FIELD(Data3), ENG_FIELD(Data4),
               ENG_FIELD(Data5), ENG_FIELD(Data6), ENG_FIELD(Data7), ENG_FIELD(Data8), ENG_FIELD(Data9),
               ENG_FIELD(Data10), ENG_FIELD(Data11), ENG_FIELD(Data12), ENG_FIELD(Data13), ENG_FIELD(Data14),
               ENG_FIELD(Data15), ENG_FIELD(Data16), ENG_FIELD(Data17), ENG_FIELD(Data18), ENG_FIELD(Data19),
               ENG_FIELD(Data20), ENG_FIELD(Data21), ENG_FIELD(Data22), ENG_FIELD(Data23), ENG_FIELD(Data24),
               ENG_FIELD(Data25), ENG_FIELD(Data26), ENG_FIELD(Data27), ENG_FIELD(Data28), ENG_FIELD(Data29),
               ENG_FIELD(Data30), ENG_FIELD(UserData1), ENG_FIELD(UserData2), ENG_FIELD(UserData3),
               ENG_FIELD(UserData4), ENG_FIELD(UserData5), ENG_FIELD(UserData6), ENG_FIELD(UserData7),
               ENG_FIELD(UserData8), ENG_FIELD(UserData9), ENG_FIELD(UserData10), ENG_FIELD(UserData11),
               ENG_FIELD(UserData12), ENG_FIELD(UserData13), ENG_FIELD(UserData14), ENG_FIELD(UserData15),
               ENG_FIELD(UserData16), ENG_FIELD(UserData17), ENG_FIELD(UserData18), ENG_FIELD(UserData19),
               ENG_FIELD(UserData20))
};
