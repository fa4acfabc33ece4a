#pragma once

#include "client/guild/records/NGuildLogObjGui.h"
#include "client/wire/NetGuildWarHistory.h"

#include <optional>

// One row of a gate's combat log: when, who, and the damage done (the attacker's nickname is shown as
// written, never as markup).
class NGuildWarLogGui : public NGuildLogObjGui {
    ENG_CLASS(NGuildWarLogGui, NGuildLogObjGui)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildWarLogGui.prefab";

    const std::optional<NetGuildWarHistory>& GuildWarHistory() const { return m_GuildWarHistory; }
    // A record redraws the row.
    void SetGuildWarHistory(const NetGuildWarHistory& history) {
        m_GuildWarHistory = history;
        UpdateGuildLogObjGui();
    }

    void UpdateGuildLogObjGui() override;
    std::unique_ptr<LogLine> GetLogString() const override;

private:
    std::optional<NetGuildWarHistory> m_GuildWarHistory;
};

ENG_OPERATIONS(NGuildWarLogGui)
