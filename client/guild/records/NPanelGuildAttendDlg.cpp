/*
 * Two small dialogs about guild attendance: one showing the player's own guild by emblem and name,
 * the other a help screen that it opens. Each keeps itself in a static sm_Instance from Awake to
 * OnDestroy, and the attendance dialog reads the help's instance to avoid opening it twice. The
 * guild is read from NGuildInven when the dialog starts.
 */
#include "client/guild/records/NPanelGuildAttendDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/model/guild/NGuildInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NPanelGuildAttendDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildAttendDlg>(this);
}

void NPanelGuildAttendDlg::Start() {
    NGuiBase::Start();
    UpdateGuildAttendDlg();
}

void NPanelGuildAttendDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Clears the static only if it still points here. If a newer dialog's Awake has already
    // replaced it, that one must stay registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildAttendDlg::UpdateGuildAttendDlg() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    NGuildMark* mark = m_GuildMark.Get();
    // The emblem and the name are drawn together or not at all: without the emblem object the name
    // is left alone too.
    if (!own || !mark) {
        return;
    }
    const NetGuildInfo& info = own->BaseInfo();
    // The order of the two values matters: layer 1 comes first, then layer 2.
    mark->InitGuildMark(std::vector<int>{info.guild_mark_layer1, info.guild_mark_layer2});
    // The name is the players' own text: shown as written.
    NGuildScreenParts::SetText(m_TxGuildName, eng::GuiLabel::EscapeMarkup(info.guild_name));
}

void NPanelGuildAttendDlg::OnClick_Help() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // The help's sm_Instance doubles as its "already open" flag, so further clicks push nothing
    // until that dialog has been destroyed.
    if (manager && !NPanelGuildAttendHelpDlg::sm_Instance) {
        manager->PushDialog(NPanelGuildAttendHelpDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NPanelGuildAttendDlg::RegisterTemplate() {
    // Wires the emblem and name only; the item and present lists of the dialog stay empty here.
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildAttendDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 420);
        dialog->m_GuildMark = eng::Ref<NGuildMark>(NGuildMark::AddTo(root, "GuildMark", 0.0f, 90.0f));
        dialog->m_TxGuildName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGuildName", 0.0f, 20.0f, 400));
        NMessageBoxSlots::AddButton(root, "Btn_Help", 40.0f, 170.0f, dialog, "OnClick_Help", "Label_Help");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 230.0f, 170.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}

void NPanelGuildAttendHelpDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildAttendHelpDlg>(this);
}

void NPanelGuildAttendHelpDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Same guard as in the attendance dialog. A stale reference left here would keep OnClick_Help
    // from opening the help again.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildAttendHelpDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildAttendHelpDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 420);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 230.0f, 170.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
