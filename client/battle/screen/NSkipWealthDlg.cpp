/*
 * Asks whether to go on when gold or ruby would overflow, and hands the answer to one of two
 * stored callbacks. OpenMessageBox pushes the template, then keeps the box and both callback
 * records in static slots, which is why it closes an earlier dialog first. The yes and no buttons
 * reach their methods by operation name, pass the records to NMessageBoxSlots::Answer and then
 * close the dialog. Closing clears the slots only when they still belong to this box.
 */
#include "client/battle/screen/NSkipWealthDlg.h"

#include "client/base/NUtil.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

void NSkipWealthDlg::OpenMessageBox(WealthType use, eng::Component* callbackObj,
                                    std::string_view callbackFunc, eng::Component* noCallbackObj,
                                    std::string_view noCallbackFunc) {
    if (use == WealthType::None) {
        return;
    }
    // Done before the push, so the earlier dialog is closed even if the new one cannot be made.
    CloseMessageBox();
    eng::SceneObject* box = NMessageBoxSlots::Push(kPath);
    NSkipWealthDlg* dialog = box ? box->GetComponent<NSkipWealthDlg>() : nullptr;
    if (!dialog) {
        return;
    }
    // The slots are filled only once the dialog is known to exist; a failed push leaves no
    // callbacks behind.
    sm_OkMessageBox = eng::Ref<eng::SceneObject>(box);
    sm_OkMessageBoxEvent = NMessageBoxSlots::MakeRecord(callbackObj, callbackFunc);
    sm_NoMessageBoxEvent = NMessageBoxSlots::MakeRecord(noCallbackObj, noCallbackFunc);
    if (eng::GuiLabel* caption = dialog->m_TxCaption.Get()) {
        caption->SetText(NUtil::Localize("Label_Common_Notify"));
    }
    // Other wealth types have no name here, so the message keeps the text the template gave it.
    const char* name = use == WealthType::Ruby   ? "WealthType_Ruby"
                       : use == WealthType::Gold ? "WealthType_Gold"
                                                 : nullptr;
    if (eng::GuiLabel* message = dialog->m_TxMessage.Get(); message && name) {
        message->SetText(
            eng::TextFormat::Format(NUtil::Localize("Label_Wealth_Continue"), NUtil::Localize(name)));
    }
    if (eng::GuiLabel* yes = dialog->m_TxYes.Get()) {
        yes->SetText(NUtil::Localize("Label_Common_Continue"));
    }
}

void NSkipWealthDlg::CloseMessageBox() {
    NMessageBoxSlots::Close(sm_OkMessageBox, sm_OkMessageBoxEvent);
    // Close is handed only the yes record, so the no record is dropped here.
    sm_NoMessageBoxEvent.reset();
}

void NSkipWealthDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSkipWealthDlg>(this);
}

void NSkipWealthDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have taken sm_Instance in its Awake; its reference must survive the end
    // of the older one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSkipWealthDlg::OnNotify_Close() {
    // A dialog already replaced by a newer one ends alone; the slots belong to its successor.
    if (sm_OkMessageBox.Get() == &Owner()) {
        CloseMessageBox();
    } else {
        eng::World::Destroy(&Owner());
    }
}

void NSkipWealthDlg::OnClick_Yes() {
    // The chosen record goes first and the other second; OnClick_No passes the same two swapped.
    NMessageBoxSlots::Answer(sm_OkMessageBox, Owner(), sm_OkMessageBoxEvent, sm_NoMessageBoxEvent);
    OnClick_Close();
}

void NSkipWealthDlg::OnClick_No() {
    NMessageBoxSlots::Answer(sm_OkMessageBox, Owner(), sm_NoMessageBoxEvent, sm_OkMessageBoxEvent);
    OnClick_Close();
}

void NSkipWealthDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NSkipWealthDlg>();
        // Builds the frame first: the label lookups below search it by name.
        NMessageBoxSlots::BuildTextFrame(root, *dialog);
        dialog->m_TxCaption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(root, "spCaptionText"));
        dialog->m_TxMessage = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::FindLabel(root, "spContentText"));
        dialog->m_TxMessage->SetText(NUtil::Localize("Message_SkipWealth"));
        // The operation name must match an ENG_OP entry in the header.
        eng::GuiButton* yes = NMessageBoxSlots::AddButton(root, "Btn_Yes", -120.0f, -100.0f, dialog,
                                                          "OnClick_Yes", "Label_Yes");
        // The button's own label is kept so that OpenMessageBox can replace its text with the
        // continue caption.
        dialog->m_TxYes = eng::Ref<eng::GuiLabel>(yes->Owner().GetComponentInChildren<eng::GuiLabel>());
        NMessageBoxSlots::AddButton(root, "Btn_No", 120.0f, -100.0f, dialog, "OnClick_No", "Label_No");
    });
}
