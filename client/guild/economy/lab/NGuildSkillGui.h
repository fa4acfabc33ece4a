#pragma once

#include "client/data/NGuildSkillType.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetGuildSkillInfo.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiScrollView;
}  // namespace eng
class NGuildSkillGuiObj;

// The guild-skill screen (the laboratory dialog's second tab, and a dialog of its own): one row per slot of
// its layout (slot i holds the skill of table index i + 1) and the selected skill's effect now and next, with
// its research and assist buttons.
class NGuildSkillGui : public NGuiBase {
    ENG_CLASS(NGuildSkillGui, NGuiBase)
public:
    static inline eng::Ref<NGuildSkillGui> sm_Instance;
    // The dialog of its own ("bundle/gui/guild/NPanelGuildSkillLabDlg").
    static void RegisterTemplates();
    // The screen with its 13 slots on the frame.
    static NGuildSkillGui* Build(eng::SceneObject& frame);

    std::optional<NObjectTemplate> m_GuildSkillGuiPrefab;
    std::vector<eng::Ref<eng::SceneObject>> m_SkillParentList;
    eng::Ref<eng::GuiScrollView> m_ScrollView;
    eng::Ref<eng::GuiLabel> m_TxCurLabAbilityLevel;
    eng::Ref<eng::GuiLabel> m_TxLabAbility;
    eng::Ref<eng::SceneObject> m_BtnAssistObj;
    eng::Ref<eng::SceneObject> m_BtnDevelopObj;
    eng::Ref<eng::SceneObject> m_BtnDevelopOpenObj;
    std::optional<std::vector<eng::Ref<NGuildSkillGuiObj>>> m_SkillGuiObjList;
    NGuildSkillType m_SelectGuildSkillType = NGuildSkillType::Ad;
    // The dialog of its own, which the way to the laboratory closes (the laboratory dialog's tab stays).
    bool m_OwnDialog = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds the rows once, refreshes them afterwards; waits for the laboratory and skill answers when it
    // had to ask for them.
    void UpdateGuildSkillGui();
    // One skill after its research or assist answer.
    void UpdateGuildSkillGui(std::uint32_t skillSeq);
    void SelectGuildSkillGui(NGuildSkillType guildSkillType);
    NGuildSkillGuiObj* FindSkillGuiObj(NGuildSkillType guildSkillType) const;
    static std::string GetSkillAbilityString(const NetGuildSkillInfo* netskill);
    void GoToGuildLab();

    void OnClick_SkillDevelop();
    void OnClick_SkillDevelopAssist();

private:
    void ShowButtons(const NetGuildSkillInfo& skill);
    // The selected kind's row record, or a fresh record of its table index.
    NetGuildSkillInfo SelectedRecord() const;
};

ENG_OPERATIONS(NGuildSkillGui, ENG_OP(GoToGuildLab), ENG_OP(OnClick_SkillDevelop),
               ENG_OP(OnClick_SkillDevelopAssist))
