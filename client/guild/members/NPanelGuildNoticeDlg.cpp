/*
 * Lets a player edit the guild's notice and sends the change to the server. Start copies the
 * stored notice into the input, and the apply button reads the text back from the input's label.
 * Refusal then checks that text, and either a message explains the problem and the editor stays
 * open, or an edit is sent and the dialog closes. The stored notice is not changed here.
 */
#include "client/guild/members/NPanelGuildNoticeDlg.h"

#include "client/data/NBadWordManager.h"
#include "client/data/NPlayerText.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/GameSort.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextCollator.h"

void NPanelGuildNoticeDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildNoticeDlg>(this);
}

void NPanelGuildNoticeDlg::Start() {
    NGuiBase::Start();
    UpdateGuildNoticeDlg();
}

void NPanelGuildNoticeDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Overwrites whatever is in the editor with the stored notice, so calling it during editing
// discards the player's typing. Without a guild or a label it leaves everything as it is.
void NPanelGuildNoticeDlg::UpdateGuildNoticeDlg() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    if (!own || !m_TxGuildNotice) {
        return;
    }
    // The editor's text is the notice as written, edited as plain text; the input keeps what its label shows.
    if (eng::GuiInput* input = m_NoticeInput.Get()) {
        input->SetValue(own->BaseInfo().guild_notice);
    } else {
        // A member's text: printed as written, never read as markup, and read back as written.
        m_TxGuildNotice->SetSupportEncoding(false);
        m_TxGuildNotice->SetText(own->BaseInfo().guild_notice);
    }
}

// The checks run in a fixed order and the first failure gives the message: the text itself, then
// the right to edit the notice, then whether anything changed. A bad text from a player without
// the right is therefore reported as a bad text.
std::string NPanelGuildNoticeDlg::Refusal(const std::string& text) {
    if (NPlayerText::Check(NPlayerTextKind::GuildNotice, text, NBadWordManager::sm_Instance.Get()) !=
        NPlayerTextFault::None) {
        return "Message_Guild_Edit_Err1";
    }
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds || !guilds->HaveAuthority(NGuildAuthority::Notice)) {
        return "ERROR_GUILD_PERMISSION_NOTICE";
    }
    const NGuildInstance* own = guilds->MyGuildInst();
    // With no guild instance the comparison is against an empty notice, so only an empty text
    // counts as unchanged.
    const std::string current = own ? own->BaseInfo().guild_notice : std::string();
    // Equality is the collator's, not a byte comparison: texts it ranks as equal count as no
    // change.
    if (GameSort::SortTool::NameCollator().Compare(text, current) == 0) {
        return "ERROR_GUILD_PERMISSION_NO_CHANGE";
    }
    return "";
}

void NPanelGuildNoticeDlg::OnClick_GuildNotice() {
    eng::GuiLabel* label = m_TxGuildNotice.Get();
    if (!label) {
        OnClick_Close();
        return;
    }
    const std::string text = label->Text();
    if (const std::string refusal = Refusal(text); !refusal.empty()) {
        NOkMessageBox::OpenNotice(refusal);
        // Returns without closing, so the player can correct the text.
        return;
    }
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    NetGuildInfo edit;
    edit.guild_notice = text;
    // The edit record carries both texts, so the current introduction goes along with the new
    // notice instead of an empty one.
    edit.guild_intro = own ? own->BaseInfo().guild_intro : std::string();
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildInfoEdit(edit, false, true, false));
    }
    // Closes as soon as the task is started, without waiting for its result; with no session it
    // closes with nothing sent.
    OnClick_Close();
}

void NPanelGuildNoticeDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildNoticeDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 400);
        eng::SceneObject* notice = NMessageBoxSlots::AddChild(root, "InputNotice", 0.0f, 40.0f);
        auto* area = notice->AddComponent<eng::GuiSprite>();
        area->SetDimensions(540, 120);
        area->SetCollider(true);
        auto* input = notice->AddComponent<eng::GuiInput>();
        // The submit handler has an empty body, so submitting the input sends nothing; the apply
        // button does.
        input->onSubmit.emplace_back(dialog, "OnSubmit_GuildNotice");
        eng::GuiLabel* label = NMessageBoxSlots::AddLabelAt(*notice, "TxGuildNotice", 0.0f, 0.0f, 520);
        // The input and m_TxGuildNotice must share this label, because OnClick_GuildNotice reads
        // the text from the label and not from the input.
        input->SetLabel(label);
        dialog->m_NoticeInput = eng::Ref<eng::GuiInput>(input);
        dialog->m_TxGuildNotice = eng::Ref<eng::GuiLabel>(label);
        NMessageBoxSlots::AddButton(root, "Btn_GuildNotice", -100.0f, -140.0f, dialog, "OnClick_GuildNotice",
                                    "Label_Guild_Apply");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -140.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
