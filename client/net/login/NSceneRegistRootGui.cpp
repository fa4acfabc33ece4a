/*
 * Asks at start whether to skip the prolog and turns the answer into one of two roads. The message
 * box is given both answers as method names on this component, and the play road falls back to the
 * skip road when no prolog starts. On either road the screen's object is destroyed, and what
 * follows is reached through the registration manager's static instance.
 */
#include "client/net/login/NSceneRegistRootGui.h"

#include "client/base/NUtil.h"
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
    // A newer screen may have taken the slot in its own Awake, so only the current holder clears
    // it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneRegistRootGui::ShowProlog() {
    NRegistManager* manager = NRegistManager::sm_Instance.Get();
    // The director's end leads on to the nickname dialog; without a prolog that plays it follows now.
    if (manager && NRegistManager::sm_PlayPrologQuery &&
        NRegistManager::sm_PlayPrologQuery(manager->m_StartupCutSceneId)) {
        eng::World::Destroy(&Owner());
        return;
    }
    SkipProlog();
}

void NSceneRegistRootGui::SkipProlog() {
    eng::World::Destroy(&Owner());
    if (NRegistManager* manager = NRegistManager::sm_Instance.Get()) {
        manager->OpenUserRegistDlg();
    }
}

void NSceneRegistRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<NSceneRegistRootGui>(); });
}
