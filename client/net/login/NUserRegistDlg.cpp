/*
 * Takes a nickname from the input field to the server in two steps. The confirm button's handler
 * checks the field: a fault opens a notice and nothing is sent, while a good name opens a yes/no
 * box that is given Try_Regist by name. Try_Regist is not handed the name but reads the field
 * again, so the request carries what the field holds at that moment. RegisterTemplate builds the
 * popup and binds the input which the other methods read.
 */
#include "client/net/login/NUserRegistDlg.h"

#include "client/data/NBadWordManager.h"
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NPlayerText.h"
#include "client/gui/NGuiAttachment.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NRegistManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

// With no input bound the name is empty, so callers need no null test of their own.
std::string NUserRegistDlg::RegistID() const {
    const eng::GuiInput* input = m_Input.Get();
    return input ? input->Value() : std::string();
}

void NUserRegistDlg::SetRegistID(std::string value) {
    if (eng::GuiInput* input = m_Input.Get()) {
        input->SetValue(std::move(value));
    }
}

void NUserRegistDlg::Update() {
    if (m_InitAttachment || m_AttachmentName.empty()) {
        return;
    }
    // Set before the lookup, so there is a single try: a target or widget that is absent in this
    // frame is not looked for again.
    m_InitAttachment = true;
    eng::SceneObject* target = eng::World::Get().Find(m_AttachmentName);
    if (NGuiAttachment* attachment = m_GuiAttachment.Get(); attachment && target) {
        attachment->SetAttachNode(target);
        attachment->SetEnabled(true);
    }
}

void NUserRegistDlg::OnClick_TryRegist() {
    const std::string name = RegistID();
    const char* error = nullptr;
    // An untouched prompt counts as Empty without reaching the check, which would otherwise judge
    // the prompt's own text as a name. Only None leaves error null and lets the name through.
    switch (name == m_InitString
                ? NPlayerTextFault::Empty
                : NPlayerText::Check(NPlayerTextKind::NickName, name, NBadWordManager::sm_Instance.Get())) {
        case NPlayerTextFault::None:
            break;
        case NPlayerTextFault::Empty:
            error = "Message_NickName_Err1";
            break;
        case NPlayerTextFault::Character:
            error = "Message_NickName_Err2";
            break;
        case NPlayerTextFault::Length:
            error = "Message_NickName_Err3";
            break;
        case NPlayerTextFault::BadWord:
            error = "Message_NickName_Err4";
            break;
    }
    if (error) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(error), nullptr,
                                      "");
        return;
    }
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  eng::TextFormat::Format(NUtil::Localize("Message_NickName_Req"), name),
                                  this, "Try_Regist", nullptr, "");
}

// The stored positions, deck and guild gate are reset before the request starts, so they stay
// reset whatever the server answers.
void NUserRegistDlg::Try_Regist() {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        NSession::ResetLastPositions(*user);
    }
    NConfigManager::SetLastDeck(1);
    NConfigManager::SetLastGuildGate(1);
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_UserNickRegist(RegistID()));
    }
}

void NUserRegistDlg::OnClick_Close() {
    if (NRegistManager* manager = NRegistManager::sm_Instance.Get()) {
        // The way back to the title starts first, then the base class closes the dialog; without a
        // manager it just closes.
        manager->StartTask(manager->GotoTitleCo(0.4f), "GotoTitleCo");
    }
    NGuiBase::OnClick_Close();
}

void NUserRegistDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* dlg = root.AddComponent<NUserRegistDlg>();
        NMessageBoxSlots::BuildFrame(root, *dlg, 700, 400);
        eng::SceneObject* field = eng::SceneObject::Create("Input", &root);
        // The field's area: a touch on it selects the field for typing.
        auto* area = field->AddComponent<eng::GuiSprite>();
        area->SetDimensions(400, 60);
        area->SetDepth(1);
        area->SetCollider(true);
        auto* input = field->AddComponent<eng::GuiInput>();
        // The same constant that OnClick_TryRegist compares with, so the prompt and the test for
        // it change together.
        input->SetDefaultText(std::string(m_InitString));
        // RegistID and SetRegistID work through this reference; left unbound, each name would read
        // as empty.
        dlg->m_Input = eng::Ref<eng::GuiInput>(input);
        NMessageBoxSlots::AddButton(root, "Btn_Regist", 0.0f, -120.0f, dlg, "OnClick_TryRegist", "Label_Ok");
    });
}
