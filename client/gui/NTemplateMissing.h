#pragma once

#include "engine/core/Hooks.h"

#include <string>
#include <string_view>

// A screen template that cannot load where the player would meet it: the player is told by the common notice
// box ("Message_Screen_Missing") and the run's watchers by the hook, on which a scripted run fails. The
// caller logs its own error line first.
struct NTemplateMissing {
    static inline eng::Hooks<const std::string&> sm_OnMissing;

    static void Tell(std::string_view path);
};
