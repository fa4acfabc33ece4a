#pragma once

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

    std::int32_t Status() const { return RawStatus; }

    ENG_RECORD(NPermissionRequestResult, ENG_FIELD(Permission), ENG_FIELD(RawStatus))
};
