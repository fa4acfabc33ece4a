/*
 * Shows a one-button message box whose static reference and callback record are shared by all
 * instances, so opening one first closes the last.
 */
#include "client/net/login/NOkSLVBox.h"

void NOkSLVBox::OpenSLVBox(std::string_view cationText, std::string_view contentText,
                           eng::Component* callbackObj, std::string_view callbackFunc) {
    CloseSLVBox();
    eng::SceneObject* box = NMessageBoxSlots::AddUnderUiCamera(kPrefabPath, "NOkSLVBox");
    // When no box could be made, the callback is not recorded and will not run.
    if (!box) {
        return;
    }
    sm_OkSLVBox = eng::Ref<eng::SceneObject>(box);
    NMessageBoxSlots::SetTexts(*box, cationText, contentText, nullptr);
    sm_OkSLVBoxEvent = NMessageBoxSlots::MakeRecord(callbackObj, callbackFunc);
}

void NOkSLVBox::CloseSLVBox() {
    NMessageBoxSlots::Close(sm_OkSLVBox, sm_OkSLVBoxEvent);
}

void NOkSLVBox::Execute() {
    DidSLVBoxOKEvent.Run();
    NMessageBoxSlots::RunOnce(sm_OkSLVBox, Owner(), sm_OkSLVBoxEvent);
    // The base version is named explicitly: the override below calls Execute, so an unqualified
    // call would recurse without end.
    NGuiBase::OnClick_Close();
}

void NOkSLVBox::OnClick_Close() {
    // Closing the box counts as pressing its button, so the callback runs either way.
    Execute();
}

void NOkSLVBox::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NOkSLVBox>();
        NMessageBoxSlots::BuildFrame(root, *box, 600, 320);
        NMessageBoxSlots::HoldTouches(root);
        NMessageBoxSlots::AddLabel(root, "spCaptionText", 120.0f);
        NMessageBoxSlots::AddLabel(root, "spContentText", 20.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -100.0f, box, "Execute", "Label_Ok");
    });
}
