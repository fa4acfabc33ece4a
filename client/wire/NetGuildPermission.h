#pragma once

#include "engine/codec/Record.h"

#include <cstdint>

// What sub-masters may do.
struct NetGuildPermission {
    bool deportation = false;
    bool join = false;
    bool laboratory = false;
    bool notice = false;
    bool joincondition = false;
    bool sendtroop = false;
    bool dungeon = false;
    bool gold = false;

    ENG_RECORD(NetGuildPermission, ENG_FIELD(deportation), ENG_FIELD(join), ENG_FIELD(laboratory),
               ENG_FIELD(notice), ENG_FIELD(joincondition), ENG_FIELD(sendtroop), ENG_FIELD(dungeon),
               ENG_FIELD(gold))
};
