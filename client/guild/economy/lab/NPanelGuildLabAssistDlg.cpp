/*
 * Shows the assist dialog for one laboratory's research and sends the gold and ruby given to it.
 * Open passes the setter and the record to the shared opener; the setter stores a copy and
 * redraws. The base class gets what depends on the record through the overrides here: completion
 * date, full length in minutes and the request.
 */
#include "client/guild/economy/lab/NPanelGuildLabAssistDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/economy/lab/NGuildLabScreens.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"

void NPanelGuildLabAssistDlg::Awake() {
    NGuildAssistDlgBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildLabAssistDlg>(this);
}

void NPanelGuildLabAssistDlg::OnDestroy() {
    NGuildAssistDlgBase::OnDestroy();
    // Another dialog may have taken sm_Instance over in its own Awake; only the one still
    // registered clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NPanelGuildLabAssistDlg* NPanelGuildLabAssistDlg::Open(const NetGuildLabInfo& lab) {
    return NGuildLabScreens::OpenWith(&NPanelGuildLabAssistDlg::SetGuildLabInfo, lab);
}

void NPanelGuildLabAssistDlg::SetGuildLabInfo(const NetGuildLabInfo& lab) {
    m_GuildLabInfo = lab;
    UpdateGuildLabAssistDlg();
}

void NPanelGuildLabAssistDlg::UpdateGuildLabAssistDlg() {
    // These two calls stand before the record test, so they also run on a dialog that has no
    // record yet.
    ProcessAsisstWealth(0, 0);
    UpdateRemainTime();
    if (!m_GuildLabInfo) {
        return;
    }
    NMessageBoxSlots::WriteLabel(m_TxCaption, NGuildLabScreens::LabName(m_GuildLabInfo->labType));
    if (eng::GuiSprite* pic = m_SpTechPic.Get()) {
        pic->SetSpriteName(eng::EnumToString(m_GuildLabInfo->labType));
    }
}

eng::DateTime NPanelGuildLabAssistDlg::CompletionDate() const {
    return m_GuildLabInfo ? m_GuildLabInfo->labResearchDate : eng::DateTime{};
}

int NPanelGuildLabAssistDlg::FullMinutes() const {
    // The research leads to the level after the recorded one: level 4 asks for the time of level
    // 5. The sum is an int, hence the cast back to 16 bits.
    return m_GuildLabInfo
               ? NGuildInven::GuildLabResearchTime(m_GuildLabInfo->labType,
                                                   static_cast<std::uint16_t>(m_GuildLabInfo->labLevel + 1))
               : 0;
}

// Reads the record without testing it, so it may only be called while HasRecord() is true. The
// request carries the recorded level, not the next one that FullMinutes uses.
void NPanelGuildLabAssistDlg::SendAssist(NSession& session) {
    session.StartTask(session.Process_GuildLabReasearchAssist(
        m_GuildLabInfo->labType, m_GuildLabInfo->labLevel, static_cast<std::uint32_t>(m_Gold),
        static_cast<std::uint32_t>(m_Ruby)));
}

void NPanelGuildLabAssistDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildLabAssistDlg>();
        BuildTemplate(root, *dialog, dialog->m_SpTechPic);
    });
}
