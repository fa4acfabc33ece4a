#pragma once

#include "client/net/NStatusResponse.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <string_view>

// The device's permission checks, as the login and device code asks them.
class NPermissionInterface {
public:
    ENG_ENUM_IN_CLASS(PermissionStatus, std::int32_t, (PERMISSION_DENIED, -1)(PERMISSION_GRANTED, 0))

    // Granted or denied as the device reports it; the permission and the answer are logged.
    static PermissionStatus checkSelfPermission(std::string_view permission);
    // The device's full answer about the permission; the permission and the answer are logged.
    static NStatusResponse GetAndroidPermissionStatus(std::string_view permission);
};
