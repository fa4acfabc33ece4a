#pragma once

#include "engine/core/Hooks.h"
#include "engine/text/TimeSpan.h"

#include <functional>
#include <optional>
#include <string>

// What the tutorial replies tell the tutorial overlay and its reward dialog, and what a clear asks of the
// overlay; the tutorial room fills them while its screens exist.
struct NTutorialReplyHooks {
    // The playing tutorial's run as a clear reports it: the key of its start answer and its play time.
    struct TutoRun {
        std::string gameKey;
        eng::TimeSpan playTime;
    };
    // None while no tutorial overlay exists (unset: none).
    static inline std::function<std::optional<TutoRun>()> TutoRunQuery;

    // A start was answered with the run's key: the overlay keeps it for the clear.
    static inline eng::Hooks<const std::string&> OnTutorialStarted;
    // A clear's result is stored in the stage instance: the reward dialog presents it.
    static inline eng::Hooks<> OnTutorialCleared;
    // A skip was answered: the overlay finishes the playing tutorial.
    static inline eng::Hooks<> OnTutorialSkipped;
};
