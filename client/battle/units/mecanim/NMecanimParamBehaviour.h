#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/text/EnumTable.h"

#include <cstdint>

// The base of the state behaviours that set an animation parameter: when they act.
class NMecanimParamBehaviour : public eng::StateMachineBehaviour {
public:
    // OnTime acts never: these behaviours have no per-frame step.
    ENG_ENUM_IN_CLASS(NMecanimState, std::int32_t, (OnEnter)(OnExit)(OnTime))
};
