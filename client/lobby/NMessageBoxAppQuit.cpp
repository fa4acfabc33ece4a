#include "client/lobby/NMessageBoxAppQuit.h"

#include "client/app/NApplication.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/World.h"

eng::SceneObject* NMessageBoxAppQuit::OpenMessagAppQuit(std::string_view text) {
    if (NMessageBoxAppQuit* open = sm_Instance.Get()) {
        eng::World::Destroy(&open->Owner());
        sm_Instance.Reset();
    }
    eng::SceneObject* box = NMessageBoxSlots::Push(kPrefabPath);
    if (box) {
        NMessageBoxSlots::SetTexts(*box, "", text, nullptr);
    }
    return box;
}

void NMessageBoxAppQuit::Awake() {
    sm_Instance = eng::Ref<NMessageBoxAppQuit>(this);
}

void NMessageBoxAppQuit::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NMessageBoxAppQuit::OnClick_Quit() {
    NApplication::AppQuit();
}

void NMessageBoxAppQuit::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NMessageBoxAppQuit>();
        NMessageBoxSlots::BuildFrame(root, *box, 600, 320);
        NMessageBoxSlots::AddLabel(root, "spContentText", 20.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Quit", -120.0f, -100.0f, box, "OnClick_Quit", "Label_Yes");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 120.0f, -100.0f, box, "OnClick_Close", "Label_No");
    });
}
