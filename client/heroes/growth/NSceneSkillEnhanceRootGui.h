#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <memory>
#include <vector>

namespace eng {
class GuiButton;
class GuiLabel;
}  // namespace eng
class NPlayer;
class NSkillEnhanceInfo;
class NSkillInstance;

// The skill enhance stage's root screen: the selected hero's skill rows, the selected one, the before and
// after texts with the price, and the held stones. The confirmation box, the checks and the request come
// with the skill enhance screen's own work.
class NSceneSkillEnhanceRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneSkillEnhanceRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneSkillEnhanceRootGui> sm_Instance;

    // The selected skill row, or none.
    eng::Ref<NSkillEnhanceInfo> m_SelectSkill;
    // The model of the hero on the screen.
    eng::Ref<NPlayer> m_Player;
    // Scene settings: one row per skill slot, the texts, the price, the button and the stone count.
    std::vector<eng::Ref<NSkillEnhanceInfo>> m_SkillList;
    eng::Ref<eng::GuiLabel> m_lbCurrentDesc;
    eng::Ref<eng::GuiLabel> m_lbNextDesc;
    eng::Ref<eng::GuiLabel> m_lbGoldCost;
    eng::Ref<eng::GuiButton> m_EnhanceBtn;
    eng::Ref<eng::GuiLabel> m_lbHaveSotne;

    // Asks for the whole item list when it is not known yet: the stones are counted from it.
    void Awake() override;
    void OnDestroy() override;

    // The texts of the present and the next level, the price and the button, for that skill.
    void UpdateSkillDesc(const std::shared_ptr<NSkillInstance>& skill);
    // Reads the selected hero again: its skill rows, the selection and the stone count.
    void RefreshSkillInfo();
};

ENG_OPERATIONS(NSceneSkillEnhanceRootGui)
