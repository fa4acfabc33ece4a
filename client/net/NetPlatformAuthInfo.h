#pragma once

#include "client/app/OSCode.h"
#include "client/net/NetFaceBookAuth.h"
#include "client/net/NetGameCenterAuth.h"
#include "client/net/NetGooglePlayAuth.h"
#include "client/net/NetHubkitAuth.h"
#include "client/net/PlatformCode.h"
#include "engine/codec/Record.h"

#include <optional>

// The auth record of the login, restore and link requests: the device's system, the platform signed in
// with and that platform's credential only (guest, desktop store and developer carry none).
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
