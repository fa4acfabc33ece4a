#include "client/gui/NOkMessageBoxV4.h"

#include "client/app/NUtil.h"
#include "engine/core/SceneObject.h"

void NOkMessageBoxV4::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                     eng::Component* callbackObj, std::string_view callbackFunc) {
    OpenMessageBox(cationText, contentText, NUtil::Localize("Tag_Confirm"), callbackObj, callbackFunc);
}

void NOkMessageBoxV4::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                     std::string_view buttonText, eng::Component* callbackObj,
                                     std::string_view callbackFunc) {
    CloseMessageBox();
    eng::SceneObject* box = NMessageBoxSlots::Push(kPrefabPath);
    if (!box) {
        return;
    }
    sm_OkMessageBox = eng::Ref<eng::SceneObject>(box);
    std::string button(buttonText);
    NMessageBoxSlots::SetTexts(*box, cationText, contentText, &button);
    sm_OkMessageBoxEvent = NMessageBoxSlots::MakeRecord(callbackObj, callbackFunc);
}

void NOkMessageBoxV4::CloseMessageBox() {
    NMessageBoxSlots::Close(sm_OkMessageBox, sm_OkMessageBoxEvent);
}

void NOkMessageBoxV4::AddDidMessageBoxOKEvent(OkMessageBoxEvent handler) {
    NMessageBoxSlots::Subscribe(DidMessageBoxOKEvent, std::move(handler));
}

void NOkMessageBoxV4::RemoveDidMessageBoxOKEvent(const OkMessageBoxEvent& handler) {
    NMessageBoxSlots::Unsubscribe(DidMessageBoxOKEvent, handler);
}

void NOkMessageBoxV4::Execute() {
    NMessageBoxSlots::Confirm(DidMessageBoxOKEvent, sm_OkMessageBox, Owner(), sm_OkMessageBoxEvent);
    NGuiBase::OnClick_Close();
}

void NOkMessageBoxV4::OnClick_Close() {
    Execute();
}

void NOkMessageBoxV4::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NOkMessageBoxV4>();
        NMessageBoxSlots::BuildFrame(root, *box, 600, 320);
        NMessageBoxSlots::AddLabel(root, "spCaptionText", 120.0f);
        NMessageBoxSlots::AddLabel(root, "spContentText", 20.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -100.0f, box, "Execute", "Label_Ok");
    });
}
