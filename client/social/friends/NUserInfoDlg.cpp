/*
 * Shows one other player and starts a visit or a friend request for that player. Open reuses the
 * published dialog or pushes a new one, then Set stores the number and nickname that the click
 * handlers later send. The nickname is kept raw for the session and escaped only for the label.
 * Both template paths build the same dialog and share one instance pointer.
 */
#include "client/social/friends/NUserInfoDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/net/session/NSession.h"
#include "client/social/friends/NFriendInfoBaseGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NUserInfoDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NUserInfoDlg>(this);
}

void NUserInfoDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A dialog that is no longer the published one must leave the pointer alone, or it would clear
    // its successor's.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NUserInfoDlg::SetUser(std::uint64_t userSeq, const std::string& nickName,
                           const std::string& introduction) {
    m_UserSeq = userSeq;
    m_NickName = nickName;
    if (eng::GuiLabel* label = m_TxNickName.Get()) {
        label->SetText(eng::GuiLabel::EscapeMarkup(nickName));
    }
    if (eng::GuiLabel* label = m_TxIntroduction.Get()) {
        label->SetText(eng::GuiLabel::EscapeMarkup(introduction));
    }
}

void NUserInfoDlg::Set(std::uint64_t userSeq, const std::string& nickName) {
    m_UserSeq = userSeq;
    m_NickName = nickName;
    if (eng::GuiLabel* label = m_TxNickName.Get()) {
        // Only the nickname is escaped, since the number cannot hold markup: "abc" with 42 gives
        // "abc(42)".
        label->SetText(eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(nickName), userSeq));
    }
    if (eng::GuiLabel* label = m_TxIntroduction.Get()) {
        // Open can reuse a dialog that showed someone else, so the old introduction has to be
        // wiped.
        label->SetText("");
    }
}

void NUserInfoDlg::OnClick_Visit() {
    NSession* session = NSession::Existing();
    // Zero is the initial value of m_UserSeq and means that no player has been set yet.
    if (!session || m_UserSeq == 0) {
        return;
    }
    session->StartTask(session->Process_Visit(m_UserSeq, m_NickName, TroopType::Troop_Base));
}

// The path matters only when a new dialog is made; one already open stays as built, whichever
// template it came from.
NUserInfoDlg* NUserInfoDlg::Open(std::uint64_t userSeq, const std::string& nickName, const char* path) {
    // One dialog at a time: an open one shows the new player.
    if (NUserInfoDlg* open = sm_Instance.Get()) {
        open->Set(userSeq, nickName);
        return open;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    // Null if the push failed or the pushed object carries no NUserInfoDlg; callers must check the
    // result.
    NUserInfoDlg* dialog = object ? object->GetComponent<NUserInfoDlg>() : nullptr;
    if (dialog) {
        dialog->Set(userSeq, nickName);
    }
    return dialog;
}

void NUserInfoDlg::OnClick_FriendReq() {
    NSession* session = NSession::Existing();
    // RefusedByLimits stands last so that it is not consulted when there is no session or no
    // player to ask.
    if (!session || m_UserSeq == 0 || NFriendInfoBaseGui::RefusedByLimits(false)) {
        return;
    }
    session->StartTask(session->Process_FriendInviteSend(std::to_string(m_UserSeq), m_NickName));
}

void NUserInfoDlg::RegisterTemplate() {
    for (const char* path : {kPath, kChatPath}) {
        RegisterAt(path);
    }
}

void NUserInfoDlg::RegisterAt(const char* path) {
    NObjectTemplate::Register(path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NUserInfoDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 360);
        dialog->m_TxNickName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxNickName", 100.0f));
        dialog->m_TxIntroduction =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxIntroduction", 20.0f));
        NMessageBoxSlots::AddButton(root, "Btn_FriendReq", -180.0f, -120.0f, dialog, "OnClick_FriendReq",
                                    "Label_Friend_Invite");
        NMessageBoxSlots::AddButton(root, "Btn_Visit", 0.0f, -120.0f, dialog, "OnClick_Visit",
                                    "Label_Friend_Visit");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 180.0f, -120.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
