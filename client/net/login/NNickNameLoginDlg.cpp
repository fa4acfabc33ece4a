/*
 * Offers two ways into a developer session: a typed user number starts the session's user search,
 * and the other button makes a new user id and logs in with it. Both run as tasks on the session,
 * so they go on after the dialog has closed.
 */
#include "client/net/login/NNickNameLoginDlg.h"

#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiSprite.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/text/NumberText.h"

std::optional<std::uint64_t> NNickNameLoginDlg::ReadUserSeq(std::string_view text) {
    // The number parser also takes a leading '-', which no user number has ("-0" included).
    for (char c : text) {
        // A minus sign anywhere rejects the text before parsing: "-5" gives no number, while "+42"
        // gives 42.
        if (c == '-') {
            return std::nullopt;
        }
    }
    return eng::NumberText::ParseUInt64(text);
}

void NNickNameLoginDlg::OnClick_Login() {
    const eng::GuiInput* input = m_InputNickname.Get();
    // A missing input field is read as empty text.
    const std::optional<std::uint64_t> userSeq = ReadUserSeq(input ? input->Value() : std::string());
    if (!userSeq) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("UserSeq_Err"),
                                      nullptr, "");
        return;
    }
    // Zero returns before the close, so the dialog stays open without a message.
    if (*userSeq == 0) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_UserFind(*userSeq), "Process_UserFind");
    }
    OnClick_Close();
}

void NNickNameLoginDlg::OnClick_NewAccount() {
    if (NSession* session = NSession::Existing()) {
        // The new id is saved first because the login below reads it back from the configuration.
        NConfigManager::SetUserGuid(eng::SecureRandom::Uuid());
        eng::Log::Info("OnClick_NewAccount");
        // The old session state and packets are cleared before the login task starts, so the
        // clearing cannot touch what that task sets up.
        session->Clear();
        NSession::ClearPacket();
        session->StartTask(session->Process_UserLogin(NConfigManager::UserGuid(), nullptr), "Process_UserLogin");
    }
    OnClick_Close();
}

void NNickNameLoginDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* dlg = root.AddComponent<NNickNameLoginDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 700, 400);
        eng::SceneObject* field = eng::SceneObject::Create("InputNickname", &root);
        auto* area = field->AddComponent<eng::GuiSprite>();
        area->SetDimensions(400, 60);
        area->SetDepth(1);
        area->SetCollider(true);
        dlg->m_InputNickname = eng::Ref<eng::GuiInput>(field->AddComponent<eng::GuiInput>());
        NMessageBoxSlots::AddButton(root, "Btn_Login", -150.0f, -120.0f, dlg, "OnClick_Login", "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_NewAccount", 150.0f, -120.0f, dlg, "OnClick_NewAccount",
                                    "Label_NewAccount");
    });
}
