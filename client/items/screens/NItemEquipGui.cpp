/*
 * Shows the strip that stands while equip candidates are offered, and ends that offer when it
 * closes. Open pushes the registered template, and Awake publishes the new dialog in sm_Instance.
 * Closing first cancels the offer on the item view, then drops the reference, and only then lets
 * the base class close the dialog.
 */
#include "client/items/screens/NItemEquipGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiWidget.h"

void NItemEquipGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemEquipGui>(this);
}

void NItemEquipGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // After a normal close the reference is already empty, or a newer dialog may hold it; in both
    // cases there is nothing of this dialog's to clear.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemEquipGui::OnClick_Close() {
    // The offer ends with its list.
    if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
        view->CancleItemEquip();
    }
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnClick_Close();
}

NItemEquipGui* NItemEquipGui::Open() {
    eng::SceneObject* object = NMessageBoxSlots::Push(kPath);
    return object ? object->GetComponent<NItemEquipGui>() : nullptr;
}

void NItemEquipGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        // A strip under the screen, not a cover: the candidate rows it offers stand on the hero panels.
        auto* dialog = root.AddComponent<NItemEquipGui>();
        root.SetLocalPosition({300.0f, -320.0f, 0.0f});
        root.AddComponent<eng::GuiWidget>()->SetDimensions(500, 80);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 180.0f, 0.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
