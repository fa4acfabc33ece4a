#pragma once

#include "client/wire/NGameMode.h"
#include "client/model/battle/NGameState.h"
#include "engine/core/Hooks.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The two sides of a battle as the replies name them: the player's deck and the enemy.
enum class NBattleSide : std::int32_t { Player, Enemy };

// A hero unit of one side's roster, in roster order, as the replies read it when a battle ends: a summoned
// unit is listed too (its summoner is on the same side).
struct NBattleHeroUnit {
    std::uint64_t cardSeq = 0;
    // Still standing on the field.
    bool enabled = false;
    bool summoned = false;
    // Hit points and mana with their maxima; all 0 for a unit without its ability.
    bool hasAbility = false;
    std::int64_t hp = 0;
    std::int64_t lifeMax = 0;
    int mana = 0;
    int manaMax = 0;
};

// What the replies of a battle's start and end tell and ask the battle manager, which lives above the
// session. Each query answers as though no battle ran while it is unset.
struct NBattleStartHooks {
    // A paid continue went through: the fallen troop rises and the battle resumes.
    static inline eng::Hooks<> OnBattleContinue;
    // A reply settled the battle's state: at once, or after the wait.
    static inline eng::Hooks<NGameState> OnBattleStateSettled;
    static inline eng::Hooks<NGameState, float> OnBattleStateSettledAfterWait;

    static inline std::function<bool()> sm_BattleRunningQuery;
    static inline std::function<std::optional<eng::TimeSpan>()> sm_PlayTimeQuery;
    static inline std::function<NGameMode()> sm_GameModeQuery;
    // Kills of the battle, all of them or those of one troop class.
    static inline std::function<int(std::optional<std::uint16_t> troopClass)> sm_KillCountQuery;
    // A side's hero units; none without that side.
    static inline std::function<std::optional<std::vector<NBattleHeroUnit>>(NBattleSide)> sm_HeroUnitsQuery;
    // How many waves the running battle has cleared.
    static inline std::function<std::optional<int>()> sm_ClearWaveCountQuery;

    static bool BattleRunning() { return sm_BattleRunningQuery && sm_BattleRunningQuery(); }
    static std::optional<eng::TimeSpan> PlayTime() {
        return sm_PlayTimeQuery ? sm_PlayTimeQuery() : std::nullopt;
    }
    static NGameMode GameMode() { return sm_GameModeQuery ? sm_GameModeQuery() : NGameMode::None; }
    static int KillCount(std::optional<std::uint16_t> troopClass) {
        return sm_KillCountQuery ? sm_KillCountQuery(troopClass) : 0;
    }
    static std::optional<std::vector<NBattleHeroUnit>> HeroUnits(NBattleSide side) {
        return sm_HeroUnitsQuery ? sm_HeroUnitsQuery(side) : std::nullopt;
    }
    static std::optional<int> ClearWaveCount() {
        return sm_ClearWaveCountQuery ? sm_ClearWaveCountQuery() : std::nullopt;
    }
};
