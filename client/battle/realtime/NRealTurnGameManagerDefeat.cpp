#include "client/battle/realtime/NRealTurnGameManager.h"

#include "client/battle/NEnemyManager.h"
#include "client/battle/screen/NPanelGameOver.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NWavePurposeGui.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/NGameResult.h"

#include <algorithm>
#include <cstdint>

void NRealTurnGameManager::OnGameState_GameOverWait() {
    // Only a battle resumed by a paid continue loses a second time: that defeat is a result of its own.
    if (m_ResultSent && m_ResultWasDefeat) {
        m_ResultSent = false;
    }
    NGameManager::OnGameState_GameOver();
    // The lost wave's goal leaves as a won wave's does, once its presentation ends.
    if (NWavePurposeGui* purpose = NWavePurposeGui::sm_Instance.Get()) {
        purpose->DestroyAfterPresent();
    }
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->ShowTactical(false);
        screen->ShowDeckGauge(false);
    }
}

void NRealTurnGameManager::OnGameState_GameOver() {
    NGameManager::OnGameState_GameOver();
    SendDefeat(GetGameMode());
}

void NRealTurnGameManager::OnGameState_GameFail() {
    NGameManager::OnGameState_GameFail();
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->ClearGameGui();
        screen->ShowDeckInfo(false);
        screen->ShowGameGuiGroup(false);
        screen->ShowTactical(false);
    }
    // The defeat shows for a second before the game-over panel covers it.
    StartTask(SetGameGuiCo(1.0f, std::string(NPanelGameOver::kPath)));
    NSession* session = NSession::sm_Session();
    if (GetGameMode() == NGameMode::Adventure && session) {
        session->StartTask(session->Process_TroopDeathAchievement());
    }
}

void NRealTurnGameManager::SendDefeat(NGameMode mode) {
    if (mode == NGameMode::PvPFriend) {
        EndFriendlyMatch();
        return;
    }
    SendResult(mode, false);
}

void NRealTurnGameManager::OnGameExitGame() {
    NGameManager::OnGameExitGame();
    const NGameMode mode = GetGameMode();
    if (mode == NGameMode::PvPFriend) {
        EndFriendlyMatch();
        return;
    }
    // Once the clear request is on its way (GameClearWait and later) the battle's result is told already.
    if (m_GameState <= NGameState::NGameState_GameFail) {
        SendResult(mode, true);
    }
}

void NRealTurnGameManager::SendResult(NGameMode mode, bool exit) {
    NSession* session = NSession::sm_Session();
    // A battle has one result: an exit after the defeat's request (or a defeat after the exit's) would
    // report it a second time.
    if (!session || m_ResultSent) {
        return;
    }
    // A lost battle's answer leads on a second later, so the defeat can be seen; an exit leaves at once.
    const float wait = exit ? 0.0f : 1.0f;
    const NGameResult result = exit ? NGameResult::EXIT : NGameResult::FAIL;
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    std::optional<eng::Task> request;
    switch (mode) {
        case NGameMode::Adventure:
            request = session->Process_AdventureClear(wait, result);
            break;
        case NGameMode::CrystalDungeon:
            request = session->Process_AdventureDungeonClear(wait, result);
            break;
        case NGameMode::Invade:
            request = session->Process_InvadeClear(wait, NInvadeInven::GetInvadeProgress(false), result);
            break;
        case NGameMode::Infinity:
        case NGameMode::Dragon:
            request = session->Process_InfinityClear(wait, result);
            break;
        case NGameMode::GuildWar:
            // Leaving gives the gate up without damage.
            request = session->Process_GuildWarClearGame(wait, exit ? 0 : NGuildInven::GetTotalGateDamage(),
                                                         result);
            break;
        case NGameMode::DeathTemple:
            request = session->Process_SurvivalClear(NSurvivalInven::GetTotalSurvivalPoint(), wait,
                                                     enemy ? enemy->m_WaveIndex : 0, GetPlayTime(), result);
            break;
        case NGameMode::Challenge:
            // The league reports a lost match, and takes the result before the wait.
            request = session->Process_PvpClearGame(exit ? NGameResult::EXIT : NGameResult::LOSE, wait);
            break;
        case NGameMode::Quest:
            request = session->Process_QuestStageClear(wait, result, 0);
            break;
        case NGameMode::DailyDungeon:
            request = session->Process_DailyDungeonClear(wait, result);
            break;
        case NGameMode::Event:
            request = session->Process_EventClear(wait, result);
            break;
        case NGameMode::Raid: {
            const std::int64_t damage = enemy ? enemy->DeckTotalDamage() : 0;
            request = session->Process_RaidGameClear(
                wait, static_cast<std::uint64_t>(std::max<std::int64_t>(damage, 0)), result);
            break;
        }
        case NGameMode::Story:
            request = session->Process_StoryClear(wait, result);
            break;
        case NGameMode::RoadTrial:
            request = session->Process_RoadTrialClearGame(wait, result);
            break;
        default:
            // The viewer, the arena and a battle without a mode report nothing.
            return;
    }
    m_ResultSent = true;
    m_ResultWasDefeat = !exit;
    session->StartTask(std::move(*request));
}

void NRealTurnGameManager::EndFriendlyMatch() {
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        NResultGameData& result = stage->ResultGameData();
        result.SetbaseInfo(nullptr);
        result.m_ClearWaveCount = 0;
        result.SetSuccess(false);
    }
    SetGameState(NGameState::NGameState_GameClear);
}

void NRealTurnGameManager::ChangePreStage() {
    if (IsScreenFadePresent()) {
        return;
    }
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        repeat->StopRepeatGame();
    }
    NGameManager::ChangePreStage();
}

eng::Task NRealTurnGameManager::ChangePreStage(float time) {
    if (time > 0.0f) {
        co_await eng::Seconds(time);
    }
    ChangePreStage();
}

void NRealTurnGameManager::ChangeToNext(bool /*clear*/) {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    session->SetToSceneStage(GetGameMode() == NGameMode::Invade ? NSceneStage::SceneStage_Invade
                                                                : session->LastSceneStage());
    LoadToSceneStage();
}
