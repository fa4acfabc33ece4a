#pragma once

#include "client/wire/NetAuthInterface.h"
#include "engine/codec/Record.h"

#include <string>

// The social network's credential: its access token.
struct NetFaceBookAuth : NetAuthInterface {
    std::string OathToken;

    ENG_RECORD(NetFaceBookAuth, ENG_FIELD(OathToken))
};
