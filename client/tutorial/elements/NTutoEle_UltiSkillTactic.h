#pragma once

#include "client/tutorial/NTutoElementGui.h"

namespace eng {
class GuiSprite;
class GuiToggle;
}  // namespace eng
class NGuiAttachment;
class NTacticalActionGui;

// The ultimate-skill lesson in battle: it points at a hero, opens tactical mode for it, presses the skill's
// action and the target for the player, runs the skill through the turn queue, waits for the hero and hands
// the battle back to automatic play. One object per element; each acts by the step screen's element index.
class NTutoEle_UltiSkillTactic : public NTutoElementGui {
    ENG_CLASS(NTutoEle_UltiSkillTactic, NTutoElementGui)
public:
    int m_BaseSkillCardGroup = 0;
    int m_BaseSkillId = 0;
    int m_SkillTargetCardGroup = 0;
    eng::Ref<eng::GuiToggle> m_TgTactical;
    eng::Ref<NGuiAttachment> m_PlayerAttach;
    eng::Ref<eng::SceneObject> m_DragTargetObj;
    eng::Ref<eng::GuiSprite> m_SkillIcon;
    eng::Ref<NPlayer> m_TutoPlayer;
    eng::Ref<NPlayer> m_TargetPlayer;
    eng::Ref<NTacticalActionGui> m_TacticalActionGui;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;
    void OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData) override;
};

ENG_OPERATIONS(NTutoEle_UltiSkillTactic)
