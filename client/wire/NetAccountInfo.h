#pragma once

#include "engine/codec/Record.h"

#include <string>

// The session key of an account.
struct NetAccountInfo {
    std::string sessionKey;

    ENG_RECORD(NetAccountInfo, ENG_FIELD(sessionKey))
};
