/*
 * Runs the end of a battle, from the clear state to the reward panel. Entering the clear state
 * shuts off picking, resets the deck and screen, disables summoned units and starts two tasks: one
 * shows the clear panel and, for most modes, sets the reward state after a wait, while the other
 * places the camera. The item-reward state starts the same two tasks and, for a quest, has the
 * session report the result. The game mode picks the panels and the timing, and the deck, screen,
 * stage and session singletons are null-checked because they may be absent.
 */
#include "client/battle/realtime/NRealTurnGameManager.h"

#include "client/app/NMainCamera.h"
#include "client/battle/NBattleHooks.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/input/NPickManagerBase.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/gui/NTooltip.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/wire/NGameResult.h"
#include "engine/gui/GuiToggle.h"

#include <vector>

namespace {

// Seconds the clear panel stands before the reward state; a panel-less mode that did not succeed moves on
// sooner.
constexpr float kClearGuiTime = 4.5f;
constexpr float kFailedClearGuiTime = 0.5f;

// The modes whose clear shows no panel of its own and whose unsuccessful end hurries on.
bool HurriesUnsuccessfulClear(NGameMode mode) {
    switch (mode) {
        case NGameMode::Invade:
        case NGameMode::GuildWar:
        case NGameMode::DeathTemple:
        case NGameMode::Challenge:
        case NGameMode::Raid:
        case NGameMode::PvPFriend:
        case NGameMode::RoadTrial:
            return true;
        default:
            return false;
    }
}

void HideBattleControls() {
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->ShowGameGuiGroup(false);
        screen->ShowDeckInfo(false);
        screen->ShowTactical(false);
    }
}

}  // namespace

// Modes that fall to the default have no clear panel, so callers must cope with a result that
// names no prefab. A new mode lands there silently unless it gets a case here.
std::string_view NRealTurnGameManager::ClearGuiPath(NGameMode mode) {
    switch (mode) {
        case NGameMode::Adventure:
        case NGameMode::Story:
            return "bundle/gui/ingame/NPanelGameClearGuiPreFab.prefab";
        case NGameMode::CrystalDungeon:
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::Quest:
        case NGameMode::DailyDungeon:
        case NGameMode::Event:
            return "bundle/gui/ingame/NPanelBattleGameClearGuiPreFab.prefab";
        case NGameMode::Invade:
            return NConstants::NPanelInvadeClearGui_Path;
        default:
            return {};
    }
}

// Unlike ClearGuiPath, this has an answer for every mode: one without its own case, such as Story,
// gets the general reward panel.
std::string_view NRealTurnGameManager::RewardGuiPath(NGameMode mode) {
    switch (mode) {
        case NGameMode::Invade:
            return "bundle/gui/invade/NPanelInvadeRewardGui.prefab";
        case NGameMode::GuildWar:
            return "bundle/gui/guild/NPanelGuildRewardGui.prefab";
        case NGameMode::DeathTemple:
            return "bundle/gui/survival/NPanelSurvivalRewardGui.prefab";
        case NGameMode::Challenge:
        case NGameMode::PvPFriend:
            return "bundle/gui/challenge/NPanelChallengeRewardGuiPreFab.prefab";
        case NGameMode::Raid:
            return "bundle/gui/raid/NPanelRaidRewardGuiPreFab.prefab";
        case NGameMode::RoadTrial:
            return "bundle/gui/roadTrial/NPanelRoadTrialRewardGui.prefab";
        case NGameMode::DailyDungeon:
            // The general panel's presentation with the daily list (first-clear entries split out).
            return "bundle/gui/daily/NPanelDailyRewardGui.prefab";
        default:
            return "bundle/gui/ingame/NPanelRewardGuiPreFab.prefab";
    }
}

void NRealTurnGameManager::OnGameState_GameClear() {
    NGameManager::OnGameState_GameClear();
    // No touch reaches the battle any more.
    if (NPickManagerBase* picker = NPickManagerBase::sm_Instance.Get()) {
        picker->SetEnabled(false);
    }
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (deck) {
        deck->ClearFade(nullptr);
        deck->RecoverShader(nullptr);
        deck->RecoverColor(nullptr);
    }
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get(); screen && screen->m_TgTactical) {
        if (screen->m_TgTactical->Value()) {
            screen->m_TgTactical->Set(false);
        }
    }
    NBattleHooks::OnBattleOver.Run();
    NTooltip::CloseToolTip();
    // Summoned units leave the fight; they are gathered first, since a state change may touch the rosters.
    std::vector<eng::Ref<NPlayer>> summons;
    for (NCardManager* side : Sides()) {
        for (const auto& record : side->m_PlayerList) {
            NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            // A unit with an owning player is a summon; units without one keep their state.
            if (unit && unit->m_OwnerPlayer) {
                summons.emplace_back(unit);
            }
        }
    }
    for (const eng::Ref<NPlayer>& summon : summons) {
        // The reference is asked again here because disabling an earlier summon may have removed
        // this one.
        if (NPlayer* unit = summon.Get()) {
            unit->SetPlayerState(NPlayer::NPlayerState::Disable);
        }
    }
    StartTask(OnGameState_GameClearCo(0.0f));
    StartTask(OnGameState_GameClearVictoryCamera(0.0f));
}

// A forced end skips the victory sync but still walks through the panel, the wait and the reward
// state.
eng::Task NRealTurnGameManager::OnGameState_GameClearCo(float waitTime) {
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get(); deck && !deck->IsForceGameEnd()) {
        deck->SetVictorySync();
    }
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    HideBattleControls();
    const NGameMode mode = GetGameMode();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // With no stage instance the battle counts as a success, so the full panel time applies.
    const bool isSuccess = !stage || stage->ResultGameData().Success();
    float clearGuiTime = kClearGuiTime;
    // Both conditions must hold. A failed Raid waits 0.5 seconds, a successful Raid 4.5, and a
    // failed Story also 4.5 because its mode is not listed.
    if (HurriesUnsuccessfulClear(mode) && !isSuccess) {
        clearGuiTime = kFailedClearGuiTime;
    }
    SetGameGui(ClearGuiPath(mode));
    // The quest's reward is the quest board's to show; the invasion's clear banner leads on to it itself.
    if (mode == NGameMode::Quest || (mode == NGameMode::Invade && LoadStepTemplate(ClearGuiPath(mode)))) {
        co_return;
    }
    if (clearGuiTime > 0.0f) {
        co_await eng::Seconds(clearGuiTime);
    }
    SetGameState(NGameState::NGameState_GameReward);
}

// A forced end leaves the camera where it is, matching the skipped victory sync in
// OnGameState_GameClearCo.
eng::Task NRealTurnGameManager::OnGameState_GameClearVictoryCamera(float waitTime) {
    if (const NDeckManager* deck = NDeckManager::sm_Instance.Get(); deck && deck->IsForceGameEnd()) {
        co_return;
    }
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    SetVictoryCamera();
}

// Looks at the victory centre from in front and slightly above. For a centre of (2, 0, 5) the
// camera stands at (2, 3.5, -8.5) and aims at (2, 1.2, 5), which is a downward tilt of about ten
// degrees.
void NRealTurnGameManager::SetVictoryCamera() {
    const eng::Vector3 middle = NCardManager::VictoryCentre();
    NMainCamera* camera = m_MainCamera.Get();
    if (!camera) {
        return;
    }
    const eng::Vector3 from{middle.x, middle.y + 3.5f, middle.z - 13.5f};
    const eng::Vector3 at{middle.x, middle.y + 1.2f, middle.z};
    camera->SetCameraMove(from, at, false, 0.0f);
}

void NRealTurnGameManager::OnGameState_GameItemReward() {
    NGameManager::OnGameState_GameItemReward();
    HideBattleControls();
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->SetAiState_None();
    }
    StartTask(OnGameState_GameClearCo(0.0f));
    StartTask(OnGameState_GameClearVictoryCamera(0.0f));
    NSession* session = NSession::sm_Session();
    if (GetGameMode() == NGameMode::Quest) {
        // The flag is raised before the task starts, so entering this state again cannot send the
        // result twice. Without a session it stays down, and a later entry can still send.
        if (session && !m_ResultSent) {
            m_ResultSent = true;
            session->StartTask(session->Process_QuestStageClear(5.0f, NGameResult::CLEAR, -1));
        }
        // A quest never gets the delayed reward state; OnGameState_GameClearCo likewise ends early
        // for it.
        return;
    }
    StartTask(DelayGameReward(5.0f));
}

eng::Task NRealTurnGameManager::DelayGameReward(float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    SetGameState(NGameState::NGameState_GameReward);
}

void NRealTurnGameManager::OnGameState_GameReward() {
    NGameManager::OnGameState_GameReward();
    // Beside the clear panel, not in its place.
    if (std::optional<NObjectTemplate> panel = LoadStepTemplate(RewardGuiPath(GetGameMode()))) {
        AddGameGui(panel);
    }
}
