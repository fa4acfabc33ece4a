#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetGuildLabInfo.h"

#include <optional>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The confirmation of a laboratory's next level: its price in guild gold and its time.
class NPanelGuildTechDevelopDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildTechDevelopDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildTechDevelopDlg_Path;
    static inline eng::Ref<NPanelGuildTechDevelopDlg> sm_Instance;
    static void RegisterTemplate();
    // Pushed on the guild scene's manager with the record, unless one is open.
    static NPanelGuildTechDevelopDlg* Open(const NetGuildLabInfo& lab);

    eng::Ref<eng::GuiSprite> m_SpTechPic;
    eng::Ref<eng::GuiLabel> m_TxDevelopHelp;
    eng::Ref<eng::GuiLabel> m_TxDevelopTime;
    eng::Ref<eng::GuiLabel> m_TxGuildGold;
    std::optional<NetGuildLabInfo> m_GuildLabInfo;

    const std::optional<NetGuildLabInfo>& GuildLabInfo() const { return m_GuildLabInfo; }
    void SetGuildLabInfo(const NetGuildLabInfo& lab);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGuildTechDevelopDlg();
    void OnClick_GuildTeckDevelop();
};

ENG_OPERATIONS(NPanelGuildTechDevelopDlg, ENG_OP(OnClick_GuildTeckDevelop))
