/*
 * Shows the assist dialog for one guild skill's research and sends the gold and ruby given to it.
 * Setting the record stores a copy and redraws: the time and level come from the record, the
 * picture and caption from the NGuildSkillData row found by its skillSeq. The overrides hand date,
 * length and request to the base class.
 */
#include "client/guild/economy/lab/NPanelGuildSkillAssistDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/economy/lab/NGuildLabScreens.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"

void NPanelGuildSkillAssistDlg::Awake() {
    NGuildAssistDlgBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildSkillAssistDlg>(this);
}

void NPanelGuildSkillAssistDlg::OnDestroy() {
    NGuildAssistDlgBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NPanelGuildSkillAssistDlg* NPanelGuildSkillAssistDlg::Open(const NetGuildSkillInfo& skill) {
    return NGuildLabScreens::OpenWith(&NPanelGuildSkillAssistDlg::SetGuildSkillInfo, skill);
}

void NPanelGuildSkillAssistDlg::SetGuildSkillInfo(const NetGuildSkillInfo& skill) {
    m_GuildSkillInfo = skill;
    UpdateGuildSkillAssistDlg();
}

void NPanelGuildSkillAssistDlg::UpdateGuildSkillAssistDlg() {
    ProcessAsisstWealth(0, 0);
    UpdateRemainTime();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The condition covers the whole && expression: without the data manager or a record the row
    // is empty, and the method ends below with picture and caption untouched.
    NRowRef<NGuildSkillData> row =
        data && m_GuildSkillInfo ? data->FindGuildSkillData(static_cast<int>(m_GuildSkillInfo->skillSeq))
                                 : NRowRef<NGuildSkillData>{};
    if (!row) {
        return;
    }
    if (eng::GuiSprite* pic = m_SkillPic.Get()) {
        pic->SetSpriteName(NGuildInven::GetSkillSpriteName(row->m_GuildSkillType));
    }
    // The text key is LAB_SKILL_ plus the type's enum text, so a new skill type needs a text under
    // its own key.
    NMessageBoxSlots::WriteLabel(m_TxCaption,
                                 NUtil::Localize("LAB_SKILL_" + eng::EnumToString(row->m_GuildSkillType)));
}

eng::DateTime NPanelGuildSkillAssistDlg::CompletionDate() const {
    return m_GuildSkillInfo ? m_GuildSkillInfo->skillResearchDate : eng::DateTime{};
}

int NPanelGuildSkillAssistDlg::FullMinutes() const {
    // A skill at level 2 asks for the minutes of level 3, the level under research; without a
    // record the length is 0.
    return m_GuildSkillInfo ? NGuildInven::GetResearch_SkillMin(m_GuildSkillInfo->skillLevel + 1) : 0;
}

// The record is read untested, so HasRecord() must be true here. The request sends the recorded
// level, while FullMinutes looks up the next one.
void NPanelGuildSkillAssistDlg::SendAssist(NSession& session) {
    session.StartTask(session.Process_GuildSkillResearchAssist(
        m_GuildSkillInfo->skillSeq, m_GuildSkillInfo->skillLevel, static_cast<std::uint32_t>(m_Gold),
        static_cast<std::uint32_t>(m_Ruby)));
}

void NPanelGuildSkillAssistDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildSkillAssistDlg>();
        BuildTemplate(root, *dialog, dialog->m_SkillPic);
    });
}
