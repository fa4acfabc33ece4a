/*
 * Publishes the battle screen through sm_Instance while it lives and switches its panels, keeping
 * each panel's flag even when its group object is absent.
 */
#include "client/battle/NSceneGameRootGui.h"

#include "engine/core/SceneObject.h"

void NSceneGameRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneGameRootGui>(this);
}

void NSceneGameRootGui::OnDestroy() {
    // Another screen may have taken the slot in its own Awake; its reference must survive this
    // one's end.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneGameRootGui::EnableSkillGui(NPlayer* /*nPlayer*/, bool /*enableFalg*/) {}

eng::Task NSceneGameRootGui::SpawnDropGuiCo(float waitTime, eng::SceneObject* /*spawnObj*/,
                                            NPlayerStateInfo::NDeathSpawnType /*deathSpawnType*/) {
    co_await eng::Seconds(waitTime);
}

void NSceneGameRootGui::ShowDeckInfo(bool show) {
    m_ShowDeckInfo = show;
    if (m_DeckInfoGroup) {
        m_DeckInfoGroup->SetActive(show);
    }
}

void NSceneGameRootGui::ShowTactical(bool show) {
    m_ShowTactical = show;
    if (m_TacticalGroup) {
        m_TacticalGroup->SetActive(show);
    }
}
