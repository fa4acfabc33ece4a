#include "client/items/screens/NItemEquipGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NItemEquipGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemEquipGui>(this);
}

void NItemEquipGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemEquipGui::OnClick_Close() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnClick_Close();
}

NItemEquipGui* NItemEquipGui::Open(bool devilCrystal) {
    eng::SceneObject* object = NMessageBoxSlots::Push(kPath);
    auto* dialog = object ? object->GetComponent<NItemEquipGui>() : nullptr;
    if (dialog) {
        dialog->m_IsDevilCrystal = devilCrystal;
    }
    return dialog;
}

void NItemEquipGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NItemEquipGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -190.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
