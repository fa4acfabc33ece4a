#pragma once

#include "client/wire/NetAuthInterface.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// The game centre's identity-verification values.
struct NetGameCenterAuth : NetAuthInterface {
    std::string PlayerId;
    std::string BundleId;
    std::string PublicKeyUrl;
    std::string Signature;
    std::string Salt;
    std::uint64_t Timestamp = 0;

    ENG_RECORD(NetGameCenterAuth, ENG_FIELD(PlayerId), ENG_FIELD(BundleId), ENG_FIELD(PublicKeyUrl),
               ENG_FIELD(Signature), ENG_FIELD(Salt), ENG_FIELD(Timestamp))
};
