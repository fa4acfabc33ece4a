/*
 * Runs the letter composer. The opener names the receiver through UpdateSetPost; OnClick_Send then
 * checks the text as typed, filters it, hands it to the session as a task and closes the dialog. A
 * refused letter returns before the close, so the player keeps the text and can correct it.
 */
#include "client/social/post/NPostSendMessage.h"

#include "client/data/NBadWordManager.h"
#include "client/base/NUtil.h"
#include "client/data/NPlayerText.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

void NPostSendMessage::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPostSendMessage>(this);
}

void NPostSendMessage::OnDestroy() {
    NGuiBase::OnDestroy();
    // Leaves sm_Instance alone when it already points to another composer.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPostSendMessage::UpdateSetPost(const NetFriendInfo& receiver) {
    // The whole record is kept, not just the name on the label, because the send needs its
    // user_seq.
    m_Receiver = receiver;
    if (eng::GuiLabel* label = m_TxReceiver.Get()) {
        // The nickname is another player's text; unescaped, markup in it would be read by the
        // label.
        label->SetText(eng::GuiLabel::EscapeMarkup(receiver.nick_name));
    }
}

std::string NPostSendMessage::Filtered(std::string_view text) {
    return NPlayerText::Starred(NPlayerTextKind::Letter, text, NBadWordManager::sm_Instance.Get());
}

void NPostSendMessage::OnClick_Send() {
    // A missing input field counts as an empty text.
    const std::string text = m_Input ? m_Input->Value() : std::string();
    // The check sees the raw text, before any starring. Just two notices exist: the empty one, and
    // the too-long one, which also serves for every other fault.
    if (const NPlayerTextFault fault = NPlayerText::Check(NPlayerTextKind::Letter, text, nullptr);
        fault != NPlayerTextFault::None) {
        // What the server would refuse is not sent: an empty letter, one too long or with control bytes.
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            NUtil::Localize(fault == NPlayerTextFault::Empty ? "Message_PostSend_Err1"
                                                             : "ERROR_POST_TEXT_TOO_LONG"),
            nullptr, "");
        return;
    }
    // An empty user_seq means no receiver has been set, so there is nobody to send to.
    if (NSession* session = NSession::Existing(); session && !m_Receiver.user_seq.empty()) {
        session->StartTask(session->Process_PostSend(m_Receiver, Filtered(text)));
    }
    OnClick_Close();
}

void NPostSendMessage::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPostSendMessage>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 400);
        dialog->m_TxReceiver =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxReceiver", 140.0f));
        eng::SceneObject* field = NMessageBoxSlots::AddChild(root, "InputMessage", 0.0f, 20.0f);
        // The field's object gets its size and its touch area from this sprite; the input added
        // below sets neither.
        auto* area = field->AddComponent<eng::GuiSprite>();
        area->SetDimensions(560, 160);
        area->SetCollider(true);
        auto* input = field->AddComponent<eng::GuiInput>();
        // The field takes no more than a letter may hold (PostMessageMax, counted as the rule counts).
        input->SetCharacterLimit(NPlayerText::RuleOf(NPlayerTextKind::Letter).maxLength);
        dialog->m_Input = eng::Ref<eng::GuiInput>(input);
        NMessageBoxSlots::AddButton(root, "Btn_Send", -100.0f, -140.0f, dialog, "OnClick_Send", "Label_Send");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -140.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
