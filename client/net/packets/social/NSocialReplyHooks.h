#pragma once

#include "engine/core/Hooks.h"

#include <cstdint>

// What the social replies tell the lobby and the social screens, which live in higher rooms: the content
// fills these at start-up.
struct NSocialReplyHooks {
    // The days claimed on the seven-day boards changed.
    static inline eng::Hooks<> OnAttendenceCheckListChanged;
    // The account's boards were rebuilt: the event window closes, the due boards are queued again, the
    // package pages and the lobby's marks redraw.
    static inline eng::Hooks<> OnAttendenceUpdated;
    // Today's reward of the board was taken (the model already holds it): the open boards show it.
    static inline eng::Hooks<std::uint32_t> OnAttendenceChecked;
    // A claim of the board failed (the model already dropped a board the server no longer has): the open
    // boards close.
    static inline eng::Hooks<std::uint32_t> OnAttendenceCheckFailed;
    // The bonus of the board was taken.
    static inline eng::Hooks<std::uint32_t> OnAttendenceBonusChecked;
    // A bonus claim failed.
    static inline eng::Hooks<> OnAttendenceBonusFailed;
};
