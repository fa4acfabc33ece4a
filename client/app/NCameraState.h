#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The main camera controller's states: what decides, each frame, where the camera stands and looks.
ENG_ENUM(
    NCameraState, std::int32_t,
    (CameraState_None)(CameraState_Idle)(CameraState_Move)(CameraState_Focus)(CameraState_Chase)(CameraState_PathChase)(CameraState_Fit))
