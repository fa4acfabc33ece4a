#include "client/items/screens/NItemDevilCristal.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiWidget.h"

void NItemDevilCristal::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemDevilCristal>(this);
}

void NItemDevilCristal::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NItemDevilCristal::OnClick_Close() {
    if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
        view->CloseHeroSelected();
    }
    if (NSession* session = NSession::Existing()) {
        session->DevilcrystalInst.reset();
    }
    // The instance goes at once, so that a hero tap during the close fade picks nothing.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnClick_Close();
}

void NItemDevilCristal::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        // A strip under the screen, not a cover: the troop heroes it asks for stay tappable.
        auto* dialog = root.AddComponent<NItemDevilCristal>();
        root.SetLocalPosition({300.0f, -320.0f, 0.0f});
        root.AddComponent<eng::GuiWidget>()->SetDimensions(500, 80);
        NMessageBoxSlots::AddLabel(root, "TxGuide", 0.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 180.0f, 0.0f, dialog, "OnClick_Close", "Label_Close");
    });
}
