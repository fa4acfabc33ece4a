#pragma once

#include "client/wire/NEventType.h"
#include "client/wire/NetEventInfo.h"
#include "engine/codec/Record.h"

#include <cstdint>

namespace testing_gameserver {

// One timed event the stand-in runs: a record of the sample events file (or of a start account's events),
// whose dates are whole days around the server's today.
struct EventRow {
    NetEventInfo info;
    // The first and the last day the event is on, counted from the server's today.
    std::int32_t beginDays = -1;
    std::int32_t endDays = 7;
    // The cells of a board event's board (the dice event).
    std::int32_t cells = 20;
    ENG_RECORD(EventRow, ENG_FIELD(info), ENG_FIELD(beginDays), ENG_FIELD(endDays), ENG_FIELD(cells))
};

// The kinds of event a server runs; None and the end marker are none.
inline bool IsEventKind(NEventType type) {
    const auto kind = static_cast<std::int32_t>(type);
    return kind >= static_cast<std::int32_t>(NEventType::ShopRepurchaseDiscount) &&
           kind < static_cast<std::int32_t>(NEventType::Max);
}

}  // namespace testing_gameserver
