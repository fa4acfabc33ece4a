/*
 * Declares the laboratory screen, which keeps its tab frames in a list indexed by mode and holds a
 * reference to the view inside each frame.
 */
#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng
class NGuildSkillGui;
class NGuildTechGui;

// The guild scene's laboratory: the laboratory research and guild-skill tabs, a header with the guild's level
// and gold, and the laboratory help page.
class NPanelGuildLaboratoryDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildLaboratoryDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildLaboratoryDlg_Path;
    static constexpr const char* kHelpPage = "help016";
    static inline eng::Ref<NPanelGuildLaboratoryDlg> sm_Instance;
    static void RegisterTemplate();

    // The values index m_FrameList, so they start at 0 and leave no gaps; a new mode needs its
    // frame added at the same position.
    enum class NGuildLaboratoryMode : std::int32_t { Tech = 0, Skill = 1 };

    std::vector<eng::Ref<eng::SceneObject>> m_FrameList;
    eng::Ref<eng::GuiLabel> m_TxGuildLevel;
    eng::Ref<eng::GuiLabel> m_TxGuildGold;
    eng::Ref<NGuildTechGui> m_GuildTechGui;
    eng::Ref<NGuildSkillGui> m_GuildSkillGui;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnToggle_GuildTech();
    void OnToggle_GuildSkill();
    void SetGuildLaboratoryMode(NGuildLaboratoryMode mode);
    void UpdateGuildLaboratoryDlg();
    void OnClick_OpenHelp();
};

// Lists the methods that the template binds by name to the tabs and the help button.
ENG_OPERATIONS(NPanelGuildLaboratoryDlg, ENG_OP(OnToggle_GuildTech), ENG_OP(OnToggle_GuildSkill),
               ENG_OP(OnClick_OpenHelp))
