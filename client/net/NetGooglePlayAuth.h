#pragma once

#include "engine/codec/Record.h"

#include <string>

// The credential of a sign-in whose token the server checks itself.
struct NetGooglePlayAuth {
    std::string OathToken;
    ENG_RECORD(NetGooglePlayAuth, ENG_FIELD(OathToken))
};
