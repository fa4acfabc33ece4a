/*
 * Lets the player edit their own introduction. Start puts the current text into the input, and
 * OnClick_Send has Refusal check what was typed. A refused text brings up a message with the
 * reason, an accepted one goes to the session and the dialog closes. RegisterTemplate builds the
 * dialog and connects the input and the buttons that the other methods rely on.
 */
#include "client/social/friends/NPanelSelfIntroductionDlg.h"

#include "client/data/NBadWordManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NPlayerText.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"
#include "engine/text/Utf.h"

void NPanelSelfIntroductionDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelSelfIntroductionDlg>(this);
}

void NPanelSelfIntroductionDlg::Start() {
    NGuiBase::Start();
    // The text is filled in only when both the input and the user's data are there; otherwise the
    // field stays as it was built.
    if (eng::GuiInput* input = m_Input.Get()) {
        if (const NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            input->SetValue(user->Introduction);
        }
    }
}

void NPanelSelfIntroductionDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A dialog that has since taken over sm_Instance keeps it; only the current one clears the
    // reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Gives the message for the first thing wrong with the text, or an empty string when it may be
// sent, so callers test for empty and not for a code.
std::string NPanelSelfIntroductionDlg::Refusal(std::string_view text) {
    using R = NConstantsCS::Restriction;
    switch (NPlayerText::Check(NPlayerTextKind::SelfIntroduction, text, NBadWordManager::sm_Instance.Get())) {
        case NPlayerTextFault::None:
            return {};
        case NPlayerTextFault::Empty:
            return NUtil::Localize("Message_SelfIntro_Err1");
        case NPlayerTextFault::Length:
            // The message has a place for a number, which is filled with the greatest length
            // allowed, so the text follows the constant when it changes.
            return eng::TextFormat::Format(NUtil::Localize("Message_SelfIntro_Err3"),
                                           std::to_string(R::SELF_INTRODUCTION_LENGHT_MAX));
        case NPlayerTextFault::Character:
        case NPlayerTextFault::BadWord:
            // A control character is refused as a word that may not be used.
            return NUtil::Localize("Message_SelfIntro_Err4");
    }
    return {};
}

void NPanelSelfIntroductionDlg::OnClick_Send() {
    // Without an input field the text counts as empty and goes through the same check as typed
    // text.
    const std::string text = m_Input ? m_Input->Value() : std::string();
    if (const std::string refusal = Refusal(text); !refusal.empty()) {
        // The return leaves the dialog open behind the message with the typed text still in it, so
        // that the player can correct it.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), refusal, nullptr, "");
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_UserEditSelfIntroduction(text));
    }
    // Closes without waiting for the task's result. The user's stored introduction is not changed
    // here, so this dialog does not show by itself whether the server took the text.
    OnClick_Close();
}

void NPanelSelfIntroductionDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelSelfIntroductionDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 360);
        eng::SceneObject* field = NMessageBoxSlots::AddChild(root, "InputIntroduction", 0.0f, 40.0f);
        // The sprite gives the field its size of 560 by 120, and its collider makes that area take
        // the click that starts typing.
        auto* area = field->AddComponent<eng::GuiSprite>();
        area->SetDimensions(560, 120);
        area->SetCollider(true);
        // The field accepts up to 16 characters more than Refusal does, so the length message can
        // in fact occur. If this limit were equal to the maximum, typing would simply stop there.
        auto* input = field->AddComponent<eng::GuiInput>();
        // A little over the limit, so that a long text is refused with its message rather than cut silently.
        input->SetCharacterLimit(NConstantsCS::Restriction::SELF_INTRODUCTION_LENGHT_MAX + 16);
        dialog->m_Input = eng::Ref<eng::GuiInput>(input);
        NMessageBoxSlots::AddButton(root, "Btn_Send", -100.0f, -120.0f, dialog, "OnClick_Send", "Label_Send");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -120.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
