/*
 * Ends the contract's result when its animation does, then sends the player back a stage.
 */
#include "client/items/crafting/NDevilCrystalResultGui.h"

#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/net/session/NSession.h"
#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NDevilCrystalResultGui::Start() {
    if (eng::Animation* animation = Owner().GetComponent<eng::Animation>()) {
        // The callback holds a Ref and tests it when a clip ends, since the widget may be gone by
        // then. The clip's name is ignored, so the end of any clip counts.
        const eng::Ref<NDevilCrystalResultGui> self(this);
        animation->onClipEnd.push_back([self](const std::string&) {
            if (NDevilCrystalResultGui* widget = self.Get()) {
                widget->OnNotify_EndOfPresent();
            }
        });
    }
}

void NDevilCrystalResultGui::OnNotify_EndOfPresent() {
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(session->PopSceneStage());
    }
    if (NDevilCrystalManager* manager = NDevilCrystalManager::sm_Instance.Get()) {
        // This widget is a plain component, so it borrows the manager to load the stage set just
        // above.
        manager->LoadToSceneStage();
    }
    // Comes last, as the destroyed object is the one this component sits on.
    eng::World::Destroy(&Owner());
}
