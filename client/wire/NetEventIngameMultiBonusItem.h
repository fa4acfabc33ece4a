#pragma once

#include "client/wire/IngameMultiBonusType.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <vector>

// One multiple bonus and the chapters it holds in.
struct NetEventIngameMultiBonusItem {
    IngameMultiBonusType type{};
    std::uint32_t rate = 0;
    std::vector<std::uint32_t> chapterlist;

    ENG_RECORD(NetEventIngameMultiBonusItem, ENG_FIELD(type), ENG_FIELD(rate), ENG_FIELD(chapterlist))
};
