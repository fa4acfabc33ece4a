/*
 * Links a tutorial's index to its progress; a new record has index 0 and state None.
 */
#pragma once

#include "client/wire/NTutorialState.h"
#include "engine/codec/Record.h"

#include <cstdint>

// The state of one tutorial.
struct NetTutorialInfo {
    std::uint32_t TutorialIndex = 0;
    NTutorialState TutorialState = NTutorialState::None;

    ENG_RECORD(NetTutorialInfo, ENG_FIELD(TutorialIndex), ENG_FIELD(TutorialState))
};
