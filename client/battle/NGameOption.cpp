/*
 * Turns the pause and speed-up choices into the session's time scale and passes the saved choices
 * to NConfigManager. GameAcceleration works out the battle speed, and SetGamePause and
 * SetAcceleration apply it through NSession.
 */
#include "client/battle/NGameOption.h"

#include "client/base/NConfigManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

void NGameOption::Awake() {
    sm_Instance = eng::Ref<NGameOption>(this);
}

void NGameOption::OnDestroy() {
    // Only the current instance clears the reference, so an old option destroyed after a new one
    // woke leaves the new one in place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGameOption::SetGamePause(bool pause) {
    _gamePause = pause;
    if (pause) {
        NSession::SetTimeScale(0.0f);
        return;
    }
    NSession* session = NSession::Existing();
    const bool inBattle = session && session->CurrentStage() == NSceneStage::SceneStage_Game;
    NSession::SetTimeScale(inBattle ? GameAcceleration() : NConstantsCS::GameSetting::DefAcceleration);
}

void NGameOption::SetAcceleration(bool acceleration) {
    _acceleration = acceleration;
    // Without a tactical GUI the speed is left alone too; the choice is still stored and saved.
    if (const NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
        tactical && !tactical->TacticalMode()) {
        NSession::SetTimeScale(GameAcceleration());
    }
    NConfigManager::SetGameAcceleration(acceleration);
}

void NGameOption::SetAutoSkillSaved(bool autoSkill) {
    _autoSkill = autoSkill;
    NConfigManager::SetGameAuto(autoSkill);
}

float NGameOption::GameAcceleration() const {
    using Setting = NConstantsCS::GameSetting;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    float speed = Setting::TimeScale(_acceleration, user ? static_cast<int>(user->m_UserType) : 0);
    // The bonus comes on top of the option's speed: with speed-up on, 1.6 + 2.0 gives 3.6 while
    // the time lasts.
    if (const NGameManager* manager = NGameManager::sm_GameManager.Get();
        manager && manager->HiperAccelerationTime() > 0.0f) {
        speed += Setting::AddUltiAcceleration;
    }
    return speed;
}
