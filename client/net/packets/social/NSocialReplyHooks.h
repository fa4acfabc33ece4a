#pragma once

#include "engine/core/Hooks.h"

// What the social replies tell the lobby, which lives in a higher room: the content fills these at start-up.
struct NSocialReplyHooks {
    // The days claimed on the seven-day boards changed.
    static inline eng::Hooks<> OnAttendenceCheckListChanged;
};
