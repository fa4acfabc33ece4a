#pragma once

#include "engine/codec/Record.h"

#include <string>

// The credential of a sign-in whose token the server checks itself.
struct NetFaceBookAuth {
    std::string OathToken;
    ENG_RECORD(NetFaceBookAuth, ENG_FIELD(OathToken))
};
