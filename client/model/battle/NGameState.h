#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The battle's state; the states before NGameState_GameClear are the running game.
ENG_ENUM(NGameState, std::int32_t, (NGameState_None)(NGameState_GameBegin)(NGameState_IntroStage)(NGameState_IntroWave)(NGameState_WaveCutScene)(NGameState_WaveClearCutScene)(NGameState_CutScene)(NGameState_BattleBegin)(NGameState_BattleEnd)(NGameState_SpawnTroop)(NGameState_GameOverWait)(NGameState_GameOver)(NGameState_GameFail)(NGameState_GameClearWait)(NGameState_GameClear)(NGameState_GameItemReward)(NGameState_GameReward)(NGameState_WaitFor)(NGameState_GameEnd))
