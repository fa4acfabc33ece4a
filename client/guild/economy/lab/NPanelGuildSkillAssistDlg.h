/*
 * Declares the guild-skill variant of the shared assist dialog, whose protected overrides answer
 * the base class from the one stored skill record.
 */
#pragma once

#include "client/data/NConstants.h"
#include "client/guild/economy/lab/NGuildAssistDlgBase.h"
#include "client/wire/NetGuildSkillInfo.h"

#include <optional>

// The assist of a guild skill's running research.
class NPanelGuildSkillAssistDlg : public NGuildAssistDlgBase {
    ENG_CLASS(NPanelGuildSkillAssistDlg, NGuildAssistDlgBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildSkillAssistDlg_Path;
    static inline eng::Ref<NPanelGuildSkillAssistDlg> sm_Instance;
    static void RegisterTemplate();
    // Pushed on the guild scene's manager with the record, unless one is open.
    static NPanelGuildSkillAssistDlg* Open(const NetGuildSkillInfo& skill);

    // Empty until SetGuildSkillInfo copies a record in; HasRecord() reports exactly this state.
    std::optional<NetGuildSkillInfo> m_GuildSkillInfo;
    eng::Ref<eng::GuiSprite> m_SkillPic;

    const std::optional<NetGuildSkillInfo>& GuildSkillInfo() const { return m_GuildSkillInfo; }
    // Stores the new record over the old one and redraws the dialog in the same call.
    void SetGuildSkillInfo(const NetGuildSkillInfo& skill);
    void UpdateGuildSkillAssistDlg();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool HasRecord() const override { return m_GuildSkillInfo.has_value(); }
    eng::DateTime CompletionDate() const override;
    int FullMinutes() const override;
    void SendAssist(NSession& session) override;
};

ENG_OPERATIONS(NPanelGuildSkillAssistDlg)
