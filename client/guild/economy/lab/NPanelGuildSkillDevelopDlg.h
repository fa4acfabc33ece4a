#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetGuildSkillInfo.h"

#include <optional>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The confirmation of a guild skill's next level: its price in guild gold and its time.
class NPanelGuildSkillDevelopDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildSkillDevelopDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildSkillDevelopDlg_Path;
    static inline eng::Ref<NPanelGuildSkillDevelopDlg> sm_Instance;
    static void RegisterTemplate();
    // Pushed on the guild scene's manager with the record, unless one is open.
    static NPanelGuildSkillDevelopDlg* Open(const NetGuildSkillInfo& skill);

    std::optional<NetGuildSkillInfo> m_GuildSkillInfo;
    eng::Ref<eng::GuiSprite> m_SpSkillPic;
    eng::Ref<eng::GuiLabel> m_TxDevelopHelp;
    eng::Ref<eng::GuiLabel> m_TxDevelopTime;
    eng::Ref<eng::GuiLabel> m_TxGuildGold;

    const std::optional<NetGuildSkillInfo>& GuildSkillInfo() const { return m_GuildSkillInfo; }
    void SetGuildSkillInfo(const NetGuildSkillInfo& skill);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGuildSkillDevelopDlg();
    void OnClick_EnhanceSkill();
};

ENG_OPERATIONS(NPanelGuildSkillDevelopDlg, ENG_OP(OnClick_EnhanceSkill))
