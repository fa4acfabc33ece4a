#include "client/net/login/NSceneRegistRootGui.h"

#include "client/app/NUtil.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/net/login/NRegistManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NSceneRegistRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneRegistRootGui>(this);
}

void NSceneRegistRootGui::Start() {
    NGuiBase::Start();
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("SKIP_PROLOG"),
                                          NMessageBoxSlots::MakeRecord(this, "SkipProlog"),
                                          NMessageBoxSlots::MakeRecord(this, "ShowProlog"));
}

void NSceneRegistRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneRegistRootGui::ShowProlog() {
    NRegistManager* manager = NRegistManager::sm_Instance.Get();
    if (manager) {
        eng::Log::Info("NSceneRegistRootGui prolog {}", manager->m_StartupCutSceneId);
    }
    SkipProlog();
}

void NSceneRegistRootGui::SkipProlog() {
    eng::World::Destroy(&Owner());
    NRegistManager* manager = NRegistManager::sm_Instance.Get();
    if (manager && manager->m_UserRegistDlgPreFab) {
        manager->PushDialog(manager->m_UserRegistDlgPreFab);
    }
}

void NSceneRegistRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NSceneRegistRootGui>(); });
}
