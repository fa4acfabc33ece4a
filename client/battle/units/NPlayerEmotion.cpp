/*
 * Lets a unit speak up, either idly or when the game changes state. Both ways end in the emotion
 * manager's CheckFeelEmotion, which is asked once for the speaker. Idle talk first makes sure that
 * the moment fits and that somebody is there to listen. Listeners are the unit's own side in
 * battle, and the other figures of the lobby or hero scene outside it.
 */
#include "client/battle/units/NPlayer.h"

#include "client/battle/NBattleHooks.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NCardEmotionManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

void NPlayer::TryIdleTalk() {
    // The next wait, 2 to 20 seconds, is rolled before any check, so an attempt that is turned
    // down also waits its full turn.
    m_EmotionTime = eng::Random::Range(2.0f, 20.0f);
    if (const NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        const NGameState state = battle->GetGameState();
        // In battle, idle talk belongs to the start of a battle and the wave intro, and no
        // ultimate may be playing.
        if ((state != NGameState::NGameState_BattleBegin && state != NGameState::NGameState_IntroWave) ||
            battle->IsUltimatePlaying(nullptr)) {
            return;
        }
    }
    // A hero shown in detail talks alone with the player.
    if (!NGameManager::sm_GameManager && NBattleHooks::RtHeroDetail()) {
        return;
    }
    NCardEmotionManager* emotions = NCardEmotionManager::sm_Instance.Get();
    if (!emotions || IdleTalkListeners().empty()) {
        return;
    }
    // One check an attempt, whoever listens: a try per teammate queued the same line (and its buff) once
    // for every teammate whose roll passed.
    emotions->CheckFeelEmotion(this, NEmotion::IdleTalk, false, nullptr, true);
}

std::vector<NPlayer*> NPlayer::IdleTalkListeners() const {
    std::vector<NPlayer*> listeners;
    if (NGameManager::sm_GameManager) {
        const NCardManager* side = m_TeamFlag == NTeamFlag::User
                                       ? static_cast<const NCardManager*>(NDeckManager::sm_Instance.Get())
                                       : static_cast<const NCardManager*>(NEnemyManager::sm_Instance.Get());
        if (side) {
            for (const eng::Ref<NPlayer>& unit : side->GetPlayerList(this)) {
                if (unit) {
                    listeners.push_back(unit.Get());
                }
            }
        }
        return listeners;
    }
    // Scene figures include the unit itself, which must not count as its own listener. Gone
    // figures are skipped.
    const auto others = [this, &listeners](const std::vector<eng::Ref<NPlayer>>& figures) {
        for (const eng::Ref<NPlayer>& figure : figures) {
            if (figure && figure.Get() != this) {
                listeners.push_back(figure.Get());
            }
        }
    };
    // The lobby is asked first; hero scene figures count only when there is no lobby list.
    if (const std::vector<eng::Ref<NPlayer>>* lobby = NBattleHooks::LobbyUnits()) {
        others(*lobby);
    } else if (const std::vector<eng::Ref<NPlayer>>* heroes = NBattleHooks::HeroSceneUnits()) {
        others(*heroes);
    }
    return listeners;
}

// The battle's end and the reward screen share one emotion. States not named here leave without
// asking the manager.
void NPlayer::OnEmotion_GameState(NGameState gameState) {
    NEmotion emotion = NEmotion::None;
    switch (gameState) {
        case NGameState::NGameState_BattleEnd:
        case NGameState::NGameState_GameReward:
            emotion = NEmotion::ClearWave;
            break;
        case NGameState::NGameState_IntroWave:
            emotion = NEmotion::Go;
            break;
        default:
            return;
    }
    if (NCardEmotionManager* emotions = NCardEmotionManager::sm_Instance.Get()) {
        emotions->CheckFeelEmotion(this, emotion, false, nullptr, true);
    }
}

void NPlayer::ClearEmotion() {
    if (NAbilityBase* ability = m_Ability.Get()) {
        ability->ClearEmotion();
    }
}
