#pragma once

#include "client/data/NGameMode.h"
#include "engine/core/Hooks.h"
#include "engine/text/TimeSpan.h"

#include <functional>
#include <optional>

// What the session's battle replies (a start, a report, a clear, a paid continue) ask of the running battle,
// which lives in a higher room: the battle room fills these at start-up. Each query answers nullopt when no
// battle runs, as it does while it is unset.
struct NBattleStartHooks {
    // A paid continue went through: the fallen troop rises and the battle resumes.
    static inline eng::Hooks<> OnBattleContinue;

    // The running battle's mode.
    static inline std::function<std::optional<NGameMode>()> GameModeQuery;
    // How long the running battle has been played.
    static inline std::function<std::optional<eng::TimeSpan>()> PlayTimeQuery;
    // How many waves the running battle has cleared.
    static inline std::function<std::optional<int>()> ClearWaveCountQuery;
};
