#pragma once

#include "client/wire/NetAuthInterface.h"
#include "client/wire/NetMorvLog.h"
#include "engine/codec/Record.h"

#include <string>

// The publisher SDK's credential, with its (empty) log record.
struct NetHubkitAuth : NetAuthInterface {
    std::string UID;
    std::string OathToken;
    bool IsGuest = false;
    NetMorvLog MorvLogInfo;

    ENG_RECORD(NetHubkitAuth, ENG_FIELD(UID), ENG_FIELD(OathToken), ENG_FIELD(IsGuest),
               ENG_FIELD(MorvLogInfo))
};
