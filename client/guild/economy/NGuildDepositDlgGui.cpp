/*
 * Builds the deposit form in code and keeps sm_Instance pointing at the open one. The template
 * joins the button to OnClick_Ok by its operation name and hands the input field to the dialog
 * through mUIInput.
 */
#include "client/guild/economy/NGuildDepositDlgGui.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <string>

void NGuildDepositDlgGui::Start() {
    NGuiBase::Start();
    PlayOpenSound();
    UpdateBottomIPhoneX();
    // The instance is set here and not in Awake, so sm_Instance does not yet name this dialog
    // before its Start has run.
    sm_Instance = eng::Ref<NGuildDepositDlgGui>(this);
}

void NGuildDepositDlgGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have taken over sm_Instance by now; its reference must survive the end of
    // this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NGuildDepositDlgGui::OnClick_Ok() {
    if (const eng::GuiInput* input = mUIInput.Get()) {
        [[maybe_unused]] const std::string& typed = input->Value();
    }
}

void NGuildDepositDlgGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NGuildDepositDlgGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 480, 300);
        eng::SceneObject* field = NMessageBoxSlots::AddChild(root, "Input", 0.0f, 20.0f);
        auto* area = field->AddComponent<eng::GuiSprite>();
        area->SetDimensions(300, 60);
        area->SetCollider(true);
        auto* input = field->AddComponent<eng::GuiInput>();
        input->SetLabel(NMessageBoxSlots::AddLabelAt(*field, "TxInput", 0.0f, 0.0f, 280));
        dialog->mUIInput = eng::Ref<eng::GuiInput>(input);
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -100.0f, dialog, "OnClick_Ok", "Label_Ok");
    });
}
