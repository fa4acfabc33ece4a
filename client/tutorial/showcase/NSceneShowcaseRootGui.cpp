/*
 * Puts a back button over the showcase video and supplies the loading screen shown before it. A
 * press goes to NShowcaseManager, which owns the way back. Both screens publish themselves in
 * static references on Awake and withdraw them on OnDestroy.
 */
#include "client/tutorial/showcase/NSceneShowcaseRootGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "client/tutorial/showcase/NShowcaseManager.h"
#include "engine/core/SceneObject.h"

void NSceneShowcaseRootGui::Awake() {
    // Only the two instances: the base's creation behaviour is not wanted over a full-screen video.
    sm_BaseInstance = eng::Ref<NSceneRootGuiBase>(this);
    sm_Instance = eng::Ref<NSceneShowcaseRootGui>(this);
}

void NSceneShowcaseRootGui::OnDestroy() {
    // Each reference is cleared only while it still points here, so a screen that registered
    // itself later keeps its entry when this one is destroyed.
    if (sm_BaseInstance.Get() == this) {
        sm_BaseInstance.Reset();
    }
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneShowcaseRootGui::OnClick_Back() {
    if (NShowcaseManager* manager = NShowcaseManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneShowcaseRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* gui = root.AddComponent<NSceneShowcaseRootGui>();
        // The handler is given by name, so this text must match the ENG_OP entry in the header.
        NMessageBoxSlots::ShowButtonTerm(
            *NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 280.0f, gui, "OnClick_Back", "Label_Back"),
            "Label_Back");
    });
}

void NSceneShowcaseLoadingRootGui::Awake() {
    // Unlike the root screen above, this one keeps the base behaviour and adds only its own
    // reference.
    NSceneLoadingRootGui::Awake();
    sm_Instance = eng::Ref<NSceneShowcaseLoadingRootGui>(this);
}

void NSceneShowcaseLoadingRootGui::OnDestroy() {
    NSceneLoadingRootGui::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneShowcaseLoadingRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        root.SetName("NSceneShowcaseLoadingRootGui");
        BuildScreen(root, *root.AddComponent<NSceneShowcaseLoadingRootGui>(), false);
    });
}
