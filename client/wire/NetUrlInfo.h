/*
 * Pairs a notice type with two separate strings, URL and Link, both empty by default.
 */
#pragma once

#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// One notice address.
struct NetUrlInfo {
    std::uint8_t type = 0;
    std::string URL;
    std::string Link;

    ENG_RECORD(NetUrlInfo, ENG_FIELD(type), ENG_FIELD(URL), ENG_FIELD(Link))
};
