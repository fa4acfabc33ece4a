#pragma once

#include "client/base/OSCode.h"
#include "client/wire/NetFaceBookAuth.h"
#include "client/wire/NetGameCenterAuth.h"
#include "client/wire/NetGooglePlayAuth.h"
#include "client/wire/NetHubkitAuth.h"
#include "client/wire/PlatformCode.h"
#include "engine/codec/Record.h"

#include <optional>

// The auth record of the login, restore and link requests: the platform and at most one credential, that of
// the platform; the others stay out of the JSON.
struct NetPlatformAuthInfo {
    OSCode os_type = OSCode::None;
    PlatformCode platform_type = PlatformCode::None;
    std::optional<NetGameCenterAuth> iosAuth;
    std::optional<NetGooglePlayAuth> aosAuth;
    std::optional<NetFaceBookAuth> faceBookAuth;
    std::optional<NetHubkitAuth> hubkitAuth;

    ENG_RECORD(NetPlatformAuthInfo, ENG_FIELD(os_type), ENG_FIELD(platform_type), ENG_FIELD(iosAuth),
               ENG_FIELD(aosAuth), ENG_FIELD(faceBookAuth), ENG_FIELD(hubkitAuth))
};
