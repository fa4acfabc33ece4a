#pragma once

#include "client/wire/NetEventCommon.h"
#include "client/wire/NetEventGachaRebuyDiscountItem.h"
#include "engine/codec/Record.h"

#include <vector>

// The rebuy discounts of a summon event.
struct NetEventGachaRebuyDiscount : NetEventCommon {
    std::vector<NetEventGachaRebuyDiscountItem> itemList;

    ENG_RECORD_DERIVED(NetEventGachaRebuyDiscount, NetEventCommon, ENG_FIELD(itemList))
};
