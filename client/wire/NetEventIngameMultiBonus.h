#pragma once

#include "client/wire/NetEventCommon.h"
#include "client/wire/NetEventIngameMultiBonusItem.h"
#include "engine/codec/Record.h"

#include <vector>

// The multiple bonuses of an event.
struct NetEventIngameMultiBonus : NetEventCommon {
    std::vector<NetEventIngameMultiBonusItem> itemList;

    ENG_RECORD_DERIVED(NetEventIngameMultiBonus, NetEventCommon, ENG_FIELD(itemList))
};
