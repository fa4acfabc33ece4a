#pragma once

#include "client/wire/NetAuthInterface.h"
#include "engine/codec/Record.h"

#include <string>

// The phone game services' credential: the server auth code.
struct NetGooglePlayAuth : NetAuthInterface {
    std::string OathToken;

    ENG_RECORD(NetGooglePlayAuth, ENG_FIELD(OathToken))
};
