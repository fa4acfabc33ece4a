#pragma once

#include "client/wire/NNativeAndroidPermissionStatus.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <string>

// One entry of a permission request's answer.
struct NPermissionRequestResult {
    std::string Permission;
    // 0 granted, -1 denied.
    std::int32_t RawStatus = -1;
    // Denied, and the system will not ask again.
    bool NeverAskAgain = false;

    NNativeAndroidPermissionStatus Status() const { return static_cast<NNativeAndroidPermissionStatus>(RawStatus); }

    ENG_RECORD(NPermissionRequestResult, ENG_FIELD(Permission), ENG_FIELD(RawStatus))
};
