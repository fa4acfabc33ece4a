/*
 * Keeps one box under the GUI camera, tracked by a static slot and a callback record. Opening
 * closes the previous box, adds the new one, then stores slot and record; Execute confirms through
 * both and closes the box.
 */
#include "client/gui/NOkMessageBoxV2.h"

#include "engine/core/SceneObject.h"

void NOkMessageBoxV2::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                     eng::Component* callbackObj, std::string_view callbackFunc) {
    // This comes before the new box is added, so when adding fails the previous box is gone all
    // the same.
    CloseMessageBox();
    eng::SceneObject* box = NMessageBoxSlots::AddUnderUiCamera(kPrefabPath, "OpenMessageBox");
    if (!box) {
        return;
    }
    sm_OkMessageBox = eng::Ref<eng::SceneObject>(box);
    NMessageBoxSlots::SetTexts(*box, cationText, contentText, nullptr);
    // Stored only after the close above, which works on the same record variable.
    sm_OkMessageBoxEvent = NMessageBoxSlots::MakeRecord(callbackObj, callbackFunc);
}

void NOkMessageBoxV2::CloseMessageBox() {
    NMessageBoxSlots::Close(sm_OkMessageBox, sm_OkMessageBoxEvent);
}

void NOkMessageBoxV2::AddDidMessageBoxOKEvent(OkMessageBoxEvent handler) {
    NMessageBoxSlots::Subscribe(DidMessageBoxOKEvent, std::move(handler));
}

void NOkMessageBoxV2::RemoveDidMessageBoxOKEvent(const OkMessageBoxEvent& handler) {
    NMessageBoxSlots::Unsubscribe(DidMessageBoxOKEvent, handler);
}

void NOkMessageBoxV2::Execute() {
    NMessageBoxSlots::Confirm(DidMessageBoxOKEvent, sm_OkMessageBox, Owner(), sm_OkMessageBoxEvent);
    // OnClick_Close is not overridden here, so this is the inherited close and does not lead back
    // into Execute.
    OnClick_Close();
}

void NOkMessageBoxV2::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NOkMessageBoxV2>();
        NMessageBoxSlots::BuildFrame(root, *box, 600, 320);
        NMessageBoxSlots::HoldTouches(root);
        NMessageBoxSlots::AddLabel(root, "spCaptionText", 120.0f);
        NMessageBoxSlots::AddLabel(root, "spContentText", 20.0f);
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -100.0f, box, "Execute", "Label_Ok");
        // Bound to the inherited close, so this button does not go through Confirm.
        NMessageBoxSlots::AddButton(root, "Btn_Close", 260.0f, 130.0f, box, "OnClick_Close", "Label_Close");
    });
}
