#include "client/battle/NSceneGameRootGui.h"

void NSceneGameRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneGameRootGui>(this);
}

void NSceneGameRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneGameRootGui::EnableSkillGui(NPlayer* /*nPlayer*/, bool /*enableFalg*/) {}

eng::Task NSceneGameRootGui::SpawnDropGuiCo(float waitTime, eng::SceneObject* /*spawnObj*/,
                                            NPlayerStateInfo::NDeathSpawnType /*deathSpawnType*/) {
    co_await eng::Seconds(waitTime);
}
