#include "client/gui/NOkMessageBox.h"

#include "client/app/NUtil.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/shop/NPackageDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NOkMessageBox::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                   eng::Component* callbackObj, std::string_view callbackFunc) {
    if (NPackageDlg::sm_Instance) {
        NOkMessageBoxV4::OpenMessageBox(cationText, contentText, callbackObj, callbackFunc);
        return;
    }
    OpenMessageBox(cationText, contentText, NUtil::Localize("Tag_Confirm"), callbackObj, callbackFunc);
}

void NOkMessageBox::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                   std::string_view buttonText, eng::Component* callbackObj,
                                   std::string_view callbackFunc) {
    CloseMessageBox();
    eng::SceneObject* box = NMessageBoxSlots::Push(kPrefabPath);
    if (!box) {
        return;
    }
    sm_OkMessageBox = eng::Ref<eng::SceneObject>(box);
    std::string button(buttonText);
    sm_ContentText =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::SetTexts(*box, cationText, contentText, &button));
    sm_OkMessageBoxEvent = NMessageBoxSlots::MakeRecord(callbackObj, callbackFunc);
}

void NOkMessageBox::CloseMessageBox() {
    NMessageBoxSlots::Close(sm_OkMessageBox, sm_OkMessageBoxEvent);
    sm_ContentText.Reset();
}

void NOkMessageBox::SetText(std::string_view text) {
    if (!sm_OkMessageBox) {
        return;
    }
    if (eng::GuiLabel* label = sm_ContentText.Get()) {
        label->SetText(std::string(text));
    }
}

void NOkMessageBox::AddDidMessageBoxOKEvent(OkMessageBoxEvent handler) {
    NMessageBoxSlots::Subscribe(DidMessageBoxOKEvent, std::move(handler));
}

void NOkMessageBox::RemoveDidMessageBoxOKEvent(const OkMessageBoxEvent& handler) {
    NMessageBoxSlots::Unsubscribe(DidMessageBoxOKEvent, handler);
}

// The OK step raises the event within the confirming call; its frame wait had nothing after it.
void NOkMessageBox::Execute() {
    NMessageBoxSlots::Confirm(DidMessageBoxOKEvent, sm_OkMessageBox, Owner(), sm_OkMessageBoxEvent);
    NGuiBase::OnClick_Close();
}

void NOkMessageBox::OnClick_Close() {
    Execute();
}

void NOkMessageBox::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NOkMessageBox>();
        NMessageBoxSlots::BuildFrame(root, *box, 600, 320);
        NMessageBoxSlots::AddLabel(root, "spCaptionText", 120.0f);
        NMessageBoxSlots::AddLabel(root, "spContentText", 20.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -100.0f, box, "Execute", "Label_Ok");
    });
}
