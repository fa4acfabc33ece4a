#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NetGuildLabInfo.h"

#include <string>

namespace eng {
class GuiLabel;
class GuiScrollView;
class GuiTable;
}  // namespace eng
class NGuildTechGuiObj;

// The laboratory research screen (the laboratory dialog's first tab): one row per laboratory of the guild and
// the selected laboratory's detail with its research, cancel and assist buttons. The server owns every
// record; the screen reads the guild model and redraws from the research replies.
class NGuildTechGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildTechGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildTechGui> sm_Instance;

    eng::Ref<eng::GuiScrollView> m_AbilityUIScrollView;
    eng::Ref<eng::GuiTable> m_AbilityTable;
    eng::Ref<eng::GuiLabel> m_TxCurLabAbility;
    eng::Ref<eng::GuiLabel> m_TxCurLabAbilityLevel;
    eng::Ref<eng::GuiLabel> m_TxNextLabAbility;
    eng::Ref<eng::GuiLabel> m_TxNextLabAbilityLevel;
    eng::Ref<eng::SceneObject> m_BtnAssistObj;
    eng::Ref<eng::SceneObject> m_BtnCancleObj;
    eng::Ref<eng::SceneObject> m_BtnDevelopObj;
    NGuildLaboratory m_SelectedGuildLab = NGuildLaboratory::Castle;

    NGuildLaboratory SelectedGuildLab() const { return m_SelectedGuildLab; }
    void SetSelectedGuildLab(NGuildLaboratory lab) { m_SelectedGuildLab = lab; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Builds the whole list again (Castle, Training, Skill, and the four gates while the guild war's research
    // is open) and selects the castle.
    void UpdateGuildTechGui();
    // The row of one laboratory takes the model's record again; that laboratory is selected.
    void UpdateGuildTechGui(NGuildLaboratory guildLab);
    void SelectGuildTechGui(NGuildLaboratory guildLab);
    NGuildTechGuiObj* FindNGuildTechGuiObj(NGuildLaboratory guildLaboratory) const;
    static std::string GetLabAbilityString(NGuildLaboratory guildLab, int level);

    void OnClick_LabDevelop();
    void OnClick_LabDevelopCancel();
    void SendLabDevelopCancel();
    void OnClick_LabDevelopAssist();

    // The refusals before a research, in order (researching, authority, another laboratory's research, the
    // castle's cap); fromPanel picks the detail panel's texts over a row's. True when the research dialog may
    // open.
    static bool CheckDevelop(const NetGuildLabInfo& lab, bool fromPanel);

    static void RegisterTemplate(eng::SceneObject& parent, NGuildTechGui*& screen);

private:
    NetGuildLabInfo SelectedRecord() const;
};

ENG_OPERATIONS(NGuildTechGui, ENG_OP(OnClick_LabDevelop), ENG_OP(OnClick_LabDevelopCancel),
               ENG_OP(SendLabDevelopCancel), ENG_OP(OnClick_LabDevelopAssist))
