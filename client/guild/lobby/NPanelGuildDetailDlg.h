#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NetGuildInfo.h"

#include <optional>

class NUpdateGuildInfoGui;

// Any guild's detail: its information block and its members, master first, then sub-masters, then the
// rest, each group by nickname. The members are asked for when the guild's list is stale.
class NPanelGuildDetailDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelGuildDetailDlg, NAddScrollViewItem)
public:
    static inline eng::Ref<NPanelGuildDetailDlg> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<NUpdateGuildInfoGui> m_GuildInfoGui;

    const std::optional<NetGuildInfo>& BaseInfo() const { return m_BaseInfo; }
    void SetBaseInfo(std::optional<NetGuildInfo> info) { m_BaseInfo = std::move(info); }

    void Awake() override;
    void OnDestroy() override;
    void UpdateGui();

private:
    std::optional<NetGuildInfo> m_BaseInfo;
};

ENG_OPERATIONS(NPanelGuildDetailDlg)
