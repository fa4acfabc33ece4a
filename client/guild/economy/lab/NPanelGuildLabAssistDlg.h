/*
 * Declares the laboratory variant of the shared assist dialog, whose protected overrides answer
 * the base class from the one laboratory record stored here.
 */
#pragma once

#include "client/data/NConstants.h"
#include "client/guild/economy/lab/NGuildAssistDlgBase.h"
#include "client/wire/NetGuildLabInfo.h"

#include <optional>

// The assist of a laboratory's running research.
class NPanelGuildLabAssistDlg : public NGuildAssistDlgBase {
    ENG_CLASS(NPanelGuildLabAssistDlg, NGuildAssistDlgBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildLabAssistDlg_Path;
    // Taken in Awake and given up in OnDestroy, so it refers to an open dialog and not to the
    // template's path.
    static inline eng::Ref<NPanelGuildLabAssistDlg> sm_Instance;
    static void RegisterTemplate();
    // Pushed on the guild scene's manager with the record, unless one is open.
    static NPanelGuildLabAssistDlg* Open(const NetGuildLabInfo& lab);

    // Empty until SetGuildLabInfo stores a copy; until then CompletionDate gives a default date
    // and FullMinutes gives 0.
    std::optional<NetGuildLabInfo> m_GuildLabInfo;
    eng::Ref<eng::GuiSprite> m_SpTechPic;

    const std::optional<NetGuildLabInfo>& GuildLabInfo() const { return m_GuildLabInfo; }
    // Replaces the record and redraws at once, so no separate update call is needed after it.
    void SetGuildLabInfo(const NetGuildLabInfo& lab);
    void UpdateGuildLabAssistDlg();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool HasRecord() const override { return m_GuildLabInfo.has_value(); }
    eng::DateTime CompletionDate() const override;
    int FullMinutes() const override;
    void SendAssist(NSession& session) override;
};

ENG_OPERATIONS(NPanelGuildLabAssistDlg)
