/*
 * Shows the guild's tax ratio and gold as they stand when the dialog starts, and leads on to the
 * tax dialog. The labels are filled once from the guild inventory in Start, so a later change
 * shows only if UpdateGuildTexHelpDlg is called again. The edit button opens the tax dialog and
 * closes this one.
 */
#include "client/guild/economy/NPanelGuildTexHelpDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/economy/NPanelGuildTexDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPanelGuildTexHelpDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildTexHelpDlg>(this);
}

void NPanelGuildTexHelpDlg::Start() {
    NGuiBase::Start();
    UpdateGuildTexHelpDlg();
}

void NPanelGuildTexHelpDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Leaves the reference alone if another dialog of this kind has taken it over.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildTexHelpDlg::UpdateGuildTexHelpDlg() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // Without a guild inventory or an own guild, both labels keep the text they had.
    if (const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr) {
        NMessageBoxSlots::WriteLabel(m_GuildTex, std::to_string(own->BaseInfo().guild_taxratio) + "%");
        NMessageBoxSlots::WriteLabel(m_GuildGold, std::to_string(own->Gold()));
    }
}

void NPanelGuildTexHelpDlg::OpenTexDlg() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // The tax dialog registers itself in its sm_Instance on Awake and clears it on destruction, so
    // a set reference means one is already up and a second is not pushed.
    if (manager && !NPanelGuildTexDlg::sm_Instance) {
        manager->PushDialog(NPanelGuildTexDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelGuildTexHelpDlg::OnClick_GuildTexEdit() {
    // OpenTexDlg is static and uses nothing of this dialog, so it does not depend on the dialog
    // that is closed next.
    OpenTexDlg();
    OnClick_Close();
}

void NPanelGuildTexHelpDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildTexHelpDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 480, 320);
        dialog->m_GuildTex = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "GuildTex", 60.0f));
        dialog->m_GuildGold = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "GuildGold", 10.0f));
        NMessageBoxSlots::AddButton(root, "Btn_GuildTexEdit", -100.0f, -100.0f, dialog, "OnClick_GuildTexEdit",
                                    "Label_Guild_Tax");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -100.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
