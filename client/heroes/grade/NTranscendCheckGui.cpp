#include "client/heroes/grade/NTranscendCheckGui.h"

#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NTranscendCheckGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NTranscendCheckGui>(this);
}

void NTranscendCheckGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NTranscendCheckGui::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NTranscendCheckGui_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NTranscendCheckGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 400);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -140.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
