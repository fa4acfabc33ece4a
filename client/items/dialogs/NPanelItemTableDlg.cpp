#include "client/items/dialogs/NPanelItemTableDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NPanelItemTableDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelItemTableDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -190.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
