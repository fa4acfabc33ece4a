/*
 * Pairs a save kind with one byte of data; the kind starts as All.
 */
#pragma once

#include "client/base/NSaveData.h"
#include "engine/codec/Record.h"

#include <cstdint>

// One saved play position.
struct NetSaveData {
    NSaveData type = NSaveData::All;
    std::uint8_t data = 0;

    ENG_RECORD(NetSaveData, ENG_FIELD(type), ENG_FIELD(data))
};
