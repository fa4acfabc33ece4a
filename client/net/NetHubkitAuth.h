#pragma once

#include "engine/codec/Record.h"

#include <string>

// The publisher kit's account and token.
struct NetHubkitAuth {
    std::string UID;
    std::string OathToken;
    bool IsGuest = false;
    ENG_RECORD(NetHubkitAuth, ENG_FIELD(UID), ENG_FIELD(OathToken), ENG_FIELD(IsGuest))
};
